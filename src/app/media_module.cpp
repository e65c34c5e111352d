/*
 * Finds the media library on disk, loads it as a Qt plugin and keeps the outcome for the whole
 * program. LoadMediaModule runs LoadMediaModuleFrom once and stores the result, failures included,
 * so later calls neither search nor load again. The folders come from the program's own location
 * unless LookForMediaModuleIn has set others beforehand.
 */
#include "app/media_module.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <optional>

namespace fourier {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("fourier::MediaModule", text); }

// Unset means the usual folders. An empty list is still an override, and ends in Problem::Missing.
std::optional<QStringList>& OverriddenFolders() {
  static std::optional<QStringList> folders;
  return folders;
}

// Holds a value once a load has been tried, whatever its result; MediaModuleTried relies on that.
std::optional<MediaModuleLoad>& ProgramModule() {
  static std::optional<MediaModuleLoad> load;
  return load;
}

}  // namespace

QStringList MediaModuleFolders(const QString& programFolder) {
  const QDir program(programFolder);
  // cleanPath resolves the `..` parts by text: `/opt/x/bin/../lib` becomes `/opt/x/lib`.
  return {QDir::cleanPath(program.absolutePath()),
          QDir::cleanPath(program.absoluteFilePath(QStringLiteral(FOURIER_MEDIA_FOLDER)))};
}

QString MediaModuleLoad::Reason() const {
  switch (What) {
    case Problem::None: return {};
    case Problem::Missing:
      return Tr(QT_TRANSLATE_NOOP("fourier::MediaModule",
                                  "Brak modułu dźwięku i druku %1: dźwięk, nagrania i drukowanie są niedostępne"))
          .arg(QLatin1String(kMediaModuleFile));
    // Both values go into one arg call, so a `%2` within the path is not mistaken for a
    // placeholder.
    case Problem::Unloadable:
      return Tr(QT_TRANSLATE_NOOP("fourier::MediaModule", "Nie można wczytać modułu dźwięku i druku „%1”: %2"))
          .arg(QDir::toNativeSeparators(Path), Detail);
    case Problem::Foreign:
      return Tr(QT_TRANSLATE_NOOP("fourier::MediaModule",
                                  "Plik „%1” nie jest modułem dźwięku i druku tej wersji programu"))
          .arg(QDir::toNativeSeparators(Path));
  }
  return {};
}

MediaModuleLoad LoadMediaModuleFrom(const QStringList& folders) {
  MediaModuleLoad load;
  for (const QString& folder : folders) {
    const QString path = QDir(folder).absoluteFilePath(QLatin1String(kMediaModuleFile));
    // Only a folder without the file lets the search go on; from here every outcome returns.
    if (!QFileInfo(path).isFile()) continue;
    load.Path = path;
    // Never unloaded: the module's objects live as long as the windows that use them.
    QPluginLoader loader(path);
    if (!loader.load()) {
      load.What = MediaModuleLoad::Problem::Unloadable;
      load.Detail = loader.errorString();
      return load;
    }
    // The cast gives null both when the plugin has no instance and when its object doesn't
    // implement this Media interface, so both count as Foreign.
    load.Module = qobject_cast<Media*>(loader.instance());
    if (load.Module == nullptr) {
      load.What = MediaModuleLoad::Problem::Foreign;
      // Module is null here, so nothing points into the library being unloaded.
      loader.unload();
    }
    return load;
  }
  load.What = MediaModuleLoad::Problem::Missing;
  return load;
}

const MediaModuleLoad& LoadMediaModule() {
  std::optional<MediaModuleLoad>& load = ProgramModule();
  if (!load) {
    load =
        LoadMediaModuleFrom(OverriddenFolders().value_or(MediaModuleFolders(QCoreApplication::applicationDirPath())));
  }
  return *load;
}

bool MediaModuleTried() { return ProgramModule().has_value(); }

void LookForMediaModuleIn(QStringList folders) { OverriddenFolders() = std::move(folders); }

}  // namespace fourier
