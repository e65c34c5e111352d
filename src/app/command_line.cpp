#include "app/command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fourier {
namespace {

// The program as the user called it, for messages: "fourier", not its whole path.
QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("fourier") : name;
}

// A mistake in the command line: what is wrong and where to look, exit code 2 as usual.
CommandLine Mistake(const QString& program, const QString& what) {
  CommandLine command;
  command.exitCode = 2;
  command.err = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what);
  return command;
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
CommandLine Read(const QStringList& arguments, QtOptions qt, const QString& program) {
  QCommandLineParser parser;
  // Qt's own options are words after one dash (-platform, -stylesheet): each is read as one
  // option, not as a row of letters that could spell -h or -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Teaches the discrete Fourier transform: a signal of 256 samples, its spectrum,\n"
                     "and a click on a bar to change that harmonic."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's name and version and exit."));
  const QCommandLineOption lang(QStringList{QStringLiteral("lang")},
                                QStringLiteral("The window's language: pl (Polish, the default) or en (English)."),
                                QStringLiteral("language"), Languages().first());
  parser.addOptions({help, version, lang});
  if (qt == QtOptions::Present) {
    for (const QtOption& known : kQtOptions) {
      QCommandLineOption option(QString::fromLatin1(known.name));
      if (known.takesValue) option.setValueName(QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }

  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A lesson (.fourier), a recording (WAV, FLAC, Ogg) or a column of\n"
                                              "values (CSV) to open."),
                               QStringLiteral("[file]"));

  // A mistake first: "--help=foo" is not a request for help, nor "--bogus --help".
  if (!parser.parse(arguments)) return Mistake(program, parser.errorText());
  // One file; Qt's options are known by name, so whatever else stands alone is a file.
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return Mistake(program, QStringLiteral("Unexpected argument '%1': one file at a time.").arg(files[1]));
  }
  const QString language = parser.value(lang);
  if (!Languages().contains(language)) {
    return Mistake(program, QStringLiteral("Unknown language '%1' for --lang; choose one of: %2.")
                                .arg(language, Languages().join(QStringLiteral(", "))));
  }
  if (parser.isSet(help)) {
    // Without an application object Qt's usage line names the program "<executable_name>".
    const QString text = parser.helpText();
    return Printed(QStringLiteral("Usage: %1 [options] [file]").arg(program) + text.mid(text.indexOf(u'\n')));
  }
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

CommandLine ParseCommandLine(const QStringList& arguments, QtOptions qt) {
  const QString program = ProgramName(arguments);
  CommandLine command = Read(arguments, qt, program);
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
