#pragma once

// Finding and loading the media module (app/media.hpp), the program's own shared library that
// holds everything that needs Qt Multimedia, libsndfile or Qt Print Support. It is loaded once,
// when first asked for, and stays loaded until the program ends. A module that is missing or
// cannot be loaded leaves the program without sound, recordings, WAV export and printing, each
// saying why; everything else works.

#include <QString>
#include <QStringList>

#include "app/media.hpp"

namespace fourier {

// The module's file name.
inline constexpr char kMediaModuleFile[] = "fourier_media.so";

// Where the module is looked for, in order: beside the program (as in the build tree), then in
// the program's private folder of an installed program (../lib/<triplet>/fourier from bin/).
// Only relative to the program's own folder: never the current directory or the environment,
// which would let whoever starts the program choose the code it runs.
QStringList MediaModuleFolders(const QString& programFolder);

// What looking for the module found.
struct MediaModuleLoad {
  enum class Problem { None, Missing, Unloadable, Foreign };
  Media* Module = nullptr;  // the module's object, owned by Qt's plugin loader; null without one
  Problem What = Problem::None;
  QString Path;    // the file found (Unloadable, Foreign)
  QString Detail;  // the loader's reason (Unloadable)

  // Why there is no module, in the status bar's words and the language of now; empty with one.
  QString Reason() const;
};

// Loads the module from the first of `folders` that holds its file. A file that does not load,
// or holds another program's plugin or another version's, is a problem: no later folder is
// tried, so that what is found is what is reported.
MediaModuleLoad LoadMediaModuleFrom(const QStringList& folders);

// The program's module: loaded at the first call from MediaModuleFolders of the program's own
// folder (QCoreApplication::applicationDirPath()); later calls give the same answer at once.
const MediaModuleLoad& LoadMediaModule();
// The module, or null when it cannot be had (LoadMediaModule().Reason() says why).
inline Media* MediaModule() { return LoadMediaModule().Module; }
// Whether LoadMediaModule has been called, without calling it.
bool MediaModuleTried();

// Tests of a missing or broken module: the program's module is looked for in `folders`
// instead. Before the first LoadMediaModule only; the program never calls it.
void LookForMediaModuleIn(QStringList folders);

}  // namespace fourier
