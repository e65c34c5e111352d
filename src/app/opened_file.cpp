/*
 * Reads a file chosen by the user and parses it as a lesson, a column of values or a recording.
 * ReadOpened loads the bytes, lets KindOf pick the kind and passes them to that kind's reader. A
 * failure at any of these steps becomes one message through OpenFailureText, which also receives
 * the path. ReadOpenedFile wraps the whole path so that running out of memory ends the same way.
 */
#include "app/opened_file.hpp"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/file_reading.hpp"
#include "app/lesson_json.hpp"
#include "dsp/csv_reader.hpp"

namespace fourier {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("fourier::Files", text); }

QString CsvProblemText(const CsvProblem& problem) {
  using Kind = CsvProblem::Kind;
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a new Kind here. The empty return below serves only a value outside those listed.
  switch (problem.What) {
    case Kind::NotText: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "to nie jest plik tekstowy CSV (znak sterujący w wierszu %1)")).arg(problem.Line);
    case Kind::NoValues: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "plik nie zawiera żadnych wartości"));
    case Kind::TooManyValues: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "plik ma więcej niż %1 wartości")).arg(kMaxCsvValues);
    case Kind::NoValueColumn:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files", "wiersz %1 ma kilka kolumn, a żadna nie nazywa się „value”; potrzebna jest jedna kolumna liczb"))
          .arg(problem.Line);
    case Kind::WrongFieldCount:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files", "wiersz %1 ma %2 pól, a pierwszy wiersz ma ich inną liczbę")).arg(problem.Line).arg(problem.Count);
    case Kind::NotANumber: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "w wierszu %1 zamiast liczby jest tekst")).arg(problem.Line);
    case Kind::NotFinite: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "liczba w wierszu %1 jest nieskończona, nieokreślona lub za duża")).arg(problem.Line);
  }
  return {};
}

// A known suffix wins over the content: `a.CSV` is read as values even if it starts with a brace.
// Under another suffix, leading whitespace is skipped before looking for the brace, and whatever
// doesn't match is tried as a recording, empty files included.
OpenedFile::Kind KindOf(const QString& path, const QByteArray& bytes) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String(kLessonSuffix)) return OpenedFile::Kind::Lesson;
  if (suffix == QLatin1String("csv") || suffix == QLatin1String("txt") || suffix == QLatin1String("tsv")) {
    return OpenedFile::Kind::Values;
  }
  if (bytes.trimmed().startsWith('{')) return OpenedFile::Kind::Lesson;
  return OpenedFile::Kind::Recording;
}

// The file's bytes and what they hold.
std::variant<OpenedFile, QString> ReadOpened(const QString& path) {
  auto read = ReadFileBytes(path);
  // get_if returns null when the variant holds the other alternative, so each reader's result is
  // tested for a failure before its value is moved out.
  if (auto* reason = std::get_if<QString>(&read)) return OpenFailureText(path, *reason);
  const QByteArray bytes = std::get<QByteArray>(std::move(read));
  // Only the member that belongs to What is filled; the others keep their defaults.
  OpenedFile opened;
  opened.What = KindOf(path, bytes);
  switch (opened.What) {
    case OpenedFile::Kind::Lesson: {
      auto lesson = LessonOfJson(bytes);
      if (auto* reason = std::get_if<QString>(&lesson)) return OpenFailureText(path, *reason);
      opened.LessonRead = std::get<SavedLesson>(std::move(lesson));
      break;
    }
    case OpenedFile::Kind::Values: {
      // The view borrows from `bytes`, which lives until this function returns. Passing the size
      // keeps any zero bytes in the file within the view instead of ending it early.
      auto values = ReadCsvValues(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      if (auto* problem = std::get_if<CsvProblem>(&values)) return OpenFailureText(path, CsvProblemText(*problem));
      opened.Values = std::get<std::vector<double>>(std::move(values));
      break;
    }
    case OpenedFile::Kind::Recording: {
      auto sound = DecodeRecording(bytes);
      if (auto* reason = std::get_if<QString>(&sound)) return OpenFailureText(path, *reason);
      opened.Sound = std::get<Recording>(std::move(sound));
      break;
    }
  }
  return opened;
}

}  // namespace

std::variant<OpenedFile, QString> ReadOpenedFile(const QString& path) {
  // A reader short of memory refuses the file with its name, as any other reason.
  try {
    // Only allocation failures are turned into a message here; any other exception goes on to the
    // caller.
    return ReadOpened(path);
  } catch (const std::bad_alloc& failure) {
    return OpenFailureText(path, FailureReason(failure));
  }
}

}  // namespace fourier
