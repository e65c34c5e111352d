#pragma once

// The program's command line. --help and --version print and end the program before the
// display is opened, so they work without one; --lang picks the window's language. Qt's own
// options (-platform, -style, ...) are left to QApplication, which takes them out of the
// arguments it is given; any other option the program does not know is a mistake, said before
// the display is looked for.

#include <QString>
#include <QStringList>
#include <optional>

namespace fourier {

// What the command line asks for.
struct CommandLine {
  // The window's language as --lang gives it, lower case ("pl" or "en"); empty without --lang,
  // when the language chosen last or the desktop's is spoken (StartLanguage).
  QString language;
  // A file to open once the window is shown (a lesson, a recording or data); empty for none.
  QString file;
  // Set when the program ends here without opening the window: 0 after --help or --version,
  // 2 after a mistake in the command line.
  std::optional<int> exitCode;
  // What to print before ending: `out` on standard output, `err` on standard error.
  QString out;
  QString err;
  // The program as the user called it ("fourier"), for messages.
  QString program;
};

// Whether Qt's own options are still among the arguments. Before QApplication has taken them
// out they pass, known by name (the options Qt's application classes and its X11 platform
// read); after, whatever is left must be the program's.
enum class QtOptions { Present, TakenOut };

// Reads `arguments`, the program's path first (as argv has them). A mistake (an unknown option,
// a value missing or given to an option without one, a stray argument, an unknown language)
// comes before --help and --version. --help speaks --lang's language, or `helpLanguage`
// without it. The version printed is QCoreApplication's application name and version, so set
// those first.
CommandLine ParseCommandLine(const QStringList& arguments, QtOptions qt,
                             const QString& helpLanguage = QStringLiteral("en"));

// The languages --lang accepts (in any case), Polish first.
QStringList Languages();

// argv as text, in the local 8-bit encoding as QCoreApplication reads it.
QStringList ArgumentsOf(int argc, char* argv[]);

// Prints what `command` has to say and returns its exit code; call it when exitCode is set.
// When standard output cannot take it (a full disk or device), says so on standard error
// and returns 1.
int Finish(const CommandLine& command);

}  // namespace fourier
