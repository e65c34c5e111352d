#include "app/command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/help_text.hpp"

namespace fourier {
namespace {

// The program as the user called it, for messages: "fourier", not its whole path.
QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("fourier") : name;
}

// A mistake in the command line: what is wrong and where to look, exit code 2 as usual.
CommandLine Mistake(const QString& program, const QString& what, const QString& code) {
  CommandLine command;
  command.exitCode = 2;
  command.err = CommandLineText(code, QT_TRANSLATE_NOOP("fourier::CommandLine", "%1: %2\nWięcej: „%1 --help”.\n"))
                    .arg(program, what);
  return command;
}

// Qt's words for a mistake (QCommandLineParser's, in English while no translation is installed,
// as before the window opens) in language `code`, from Qt's own translations (Debian's
// qt6-translations-l10n) where they are installed; as Qt wrote them otherwise.
QString QtMistake(const QString& error, const QString& code) {
  if (code == QLatin1String("en")) return error;
  static constexpr const char* kQtWords[] = {"Unknown option '%1'.", "Unknown options: %1.",
                                             "Missing value after '%1'.", "Unexpected value after '%1'."};
  for (const char* source : kQtWords) {
    const QString english = QString::fromLatin1(source);
    const qsizetype at = english.indexOf(QLatin1String("%1"));
    const QString before = english.left(at);
    const QString after = english.mid(at + 2);
    if (error.size() <= before.size() + after.size() || !error.startsWith(before) || !error.endsWith(after)) continue;
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return error;
    const QString translated = qt.translate("QCommandLineParser", source);
    if (translated.isEmpty()) return error;
    return translated.arg(error.mid(before.size(), error.size() - before.size() - after.size()));
  }
  return error;
}

CommandLine Printed(const QString& text) {
  CommandLine command;
  command.exitCode = 0;
  command.out = text;
  return command;
}

// Qt's own options, which QApplication takes out of the arguments: the application classes'
// (QGuiApplication, QApplication, QCoreApplication) and the X11 platform's. Each may come with
// one dash or two; a value follows as the next argument or after "=".
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// The command line as ParseCommandLine reads it, without the program's name filled in.
CommandLine Read(const QStringList& arguments, QtOptions qt, const QString& program, const QString& helpLanguage) {
  QCommandLineParser parser;
  // Qt's own options are words after one dash (-platform, -stylesheet): each is read as one
  // option, not as a row of letters that could spell -h or -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The help text is the program's own (help_text), in the user's language.
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption lang(QStringList{QStringLiteral("lang")}, QString(), QStringLiteral("language"));
  parser.addOptions({help, version, lang});
  if (qt == QtOptions::Present) {
    for (const QtOption& known : kQtOptions) {
      QCommandLineOption option(QString::fromLatin1(known.name));
      if (known.takesValue) option.setValueName(QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }
  parser.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[file]"));

  // A mistake first: "--help=foo" is not a request for help, nor "--bogus --help".
  if (!parser.parse(arguments)) {
    // In --lang's language when it was read before the mistake, else the user's.
    const QString given = parser.value(lang).toLower();
    const QString speaks = Languages().contains(given) ? given : helpLanguage;
    return Mistake(program, QtMistake(parser.errorText(), speaks), speaks);
  }
  // Languages in any case: --lang EN is English.
  const QString language = parser.value(lang).toLower();
  const QString speaks = Languages().contains(language) ? language : helpLanguage;
  // One file; Qt's options are known by name, so whatever else stands alone is a file.
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return Mistake(program,
                   CommandLineText(speaks, QT_TRANSLATE_NOOP("fourier::CommandLine",
                                                             "Nieoczekiwany argument „%1”: jeden plik naraz."))
                       .arg(files[1]),
                   speaks);
  }
  if (parser.isSet(lang) && !Languages().contains(language)) {
    return Mistake(program,
                   CommandLineText(speaks, QT_TRANSLATE_NOOP("fourier::CommandLine",
                                                             "Nieznany język „%1” dla --lang; do wyboru: %2."))
                       .arg(parser.value(lang), Languages().join(QStringLiteral(", "))),
                   speaks);
  }
  if (parser.isSet(help)) return Printed(HelpText(program, speaks));
  if (parser.isSet(version)) {
    return Printed(
        QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
  }
  CommandLine command;
  command.language = language;
  if (!files.isEmpty()) command.file = files.first();
  return command;
}

}  // namespace

QStringList Languages() { return {QStringLiteral("pl"), QStringLiteral("en")}; }

CommandLine ParseCommandLine(const QStringList& arguments, QtOptions qt, const QString& helpLanguage) {
  const QString program = ProgramName(arguments);
  CommandLine command = Read(arguments, qt, program, helpLanguage);
  command.program = program;
  return command;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

int Finish(const CommandLine& command) {
  const QByteArray out = command.out.toLocal8Bit();
  const QByteArray err = command.err.toLocal8Bit();
  // Buffered: a full device refuses the bytes only when they are flushed.
  const bool written = std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout) ==
                           static_cast<std::size_t>(out.size()) &&
                       std::fflush(stdout) == 0;
  const int error = errno;
  std::fwrite(err.constData(), 1, static_cast<std::size_t>(err.size()), stderr);
  if (!written) {
    const QString program = command.program.isEmpty() ? QStringLiteral("fourier") : command.program;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.toLocal8Bit().constData(),
                 std::strerror(error));
    return 1;
  }
  return command.exitCode.value_or(0);
}

}  // namespace fourier
