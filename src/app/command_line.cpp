#include "app/command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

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

}  // namespace

QStringList Languages() { return {QStringLiteral("pl"), QStringLiteral("en")}; }

CommandLine ParseCommandLine(const QStringList& arguments, UnknownOptions unknown) {
  const QString program = ProgramName(arguments);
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
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A lesson (.fourier), a recording (WAV, FLAC, Ogg) or a column of\n"
                                              "values (CSV) to open."),
                               QStringLiteral("[file]"));
  const bool parsed = parser.parse(arguments);

  if (parser.isSet(help)) {
    // Without an application object Qt's usage line names the program "<executable_name>".
    const QString text = parser.helpText();
    return Printed(QStringLiteral("Usage: %1 [options] [file]").arg(program) + text.mid(text.indexOf(u'\n')));
  }
  if (parser.isSet(version)) {
    return Printed(
        QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
  }
  const QString language = parser.value(lang);
  if (!Languages().contains(language)) {
    return Mistake(program, QStringLiteral("Unknown language '%1' for --lang; choose one of: %2.")
                                .arg(language, Languages().join(QStringLiteral(", "))));
  }
  // An unknown option may be Qt's while they are ignored; any other fault (a missing value) is not.
  if (!parsed && (unknown == UnknownOptions::Rejected || parser.unknownOptionNames().isEmpty())) {
    return Mistake(program, parser.errorText());
  }
  // One file; before QApplication, a Qt option's value may still stand among them.
  const QStringList files = parser.positionalArguments();
  if (unknown == UnknownOptions::Rejected && files.size() > 1) {
    return Mistake(program, QStringLiteral("Unexpected argument '%1': one file at a time.").arg(files[1]));
  }
  CommandLine command;
  command.language = language;
  if (unknown == UnknownOptions::Rejected && !files.isEmpty()) command.file = files.first();
  return command;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

int Finish(const CommandLine& command) {
  std::fputs(command.out.toLocal8Bit().constData(), stdout);
  std::fputs(command.err.toLocal8Bit().constData(), stderr);
  return command.exitCode.value_or(0);
}

}  // namespace fourier
