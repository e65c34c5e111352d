#pragma once

// The program's command line. --help and --version print and end the program before the
// display is opened, so they work without one; --lang picks the window's language. Qt's own
// options (-platform, -style, ...) are left to QApplication, which takes them out of the
// arguments it is given.

#include <QString>
#include <QStringList>
#include <optional>

namespace fourier {

// What the command line asks for.
struct CommandLine {
  // The window's language: "pl" (the default: the texts as written) or "en".
  QString language = QStringLiteral("pl");
  // A file to open once the window is shown (a lesson, a recording or data); empty for none.
  QString file;
  // Set when the program ends here without opening the window: 0 after --help or --version,
  // 2 after a mistake in the command line.
  std::optional<int> exitCode;
  // What to print before ending: `out` on standard output, `err` on standard error.
  QString out;
  QString err;
};

// Whether options the program does not know are mistakes. Before QApplication has taken Qt's
// own options out of the arguments, the two cannot be told apart, so they are ignored there.
enum class UnknownOptions { Ignored, Rejected };

// Reads `arguments`, the program's path first (as argv has them). The version printed is
// QCoreApplication's application name and version, so set those first.
CommandLine ParseCommandLine(const QStringList& arguments, UnknownOptions unknown);

// The languages --lang accepts, the default first.
QStringList Languages();

// argv as text, in the local 8-bit encoding as QCoreApplication reads it.
QStringList ArgumentsOf(int argc, char* argv[]);

// Prints what `command` has to say and returns its exit code; call it when exitCode is set.
int Finish(const CommandLine& command);

}  // namespace fourier
