/*
 * Turns a lesson into the bytes of its file and back. Both directions pass through LessonFields:
 * writing takes the fields from FieldsOf and lays them out as nested JSON objects, while reading
 * collects the same fields and hands them to LessonOf. The helpers that read judge only whether a
 * field is there and of the right JSON type; whether its value is acceptable is left to LessonOf.
 * A problem it reports comes back as a translated sentence in place of the lesson.
 */
#include "app/lesson_json.hpp"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "platform/shortest_double.hpp"

namespace fourier {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below: a lookup under another
// context finds no translation and shows the Polish source text.
QString Tr(const char* text) { return QCoreApplication::translate("fourier::Files", text); }

// A number of the file, in the fewest digits that read back as it: a version of
// 1.0000000000000002 is not 1, nor a count of 1234567 1.23457e+06.
QString NumberText(double value) {
  std::string text;
  AppendShortest(text, value);
  return QString::fromStdString(text);
}

// An item without a value is written as an empty string rather than skipped, so the array keeps
// its length and later items keep their places.
QJsonArray ArrayOf(const StringList& list) {
  QJsonArray array;
  for (const auto& item : list.Items) array.append(QString::fromStdString(item.value_or(std::string())));
  return array;
}

// A field of `object` as the lesson's checks see it: absent, mistyped, or its value.
Field<std::string> TextField(const QJsonObject& object, const char* key) {
  // value() gives Undefined only for a key that is not there. An explicit null is a value of
  // another type, so it counts as mistyped, not as absent.
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return {};
  if (!value.isString()) return Field<std::string>::Mistyped();
  return Field<std::string>::Of(value.toString().toStdString());
}
// JSON has a single number type, so 1 and 1.5 both pass here; a fraction where a whole number is
// needed is not noticed at this point.
Field<double> NumberField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return {};
  if (!value.isDouble()) return Field<double>::Mistyped();
  return Field<double>::Of(value.toDouble());
}
Field<bool> BoolField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return {};
  if (!value.isBool()) return Field<bool>::Mistyped();
  return Field<bool>::Of(value.toBool());
}
Field<StringList> ListField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return {};
  if (!value.isArray()) return Field<StringList>::Mistyped();
  StringList list;
  // An item that is not a string stays in the list as an empty optional: ["a", 5, "b"] gives three
  // items, the second without a value. Dropping it would change the count and shift the places of
  // those after it.
  for (const QJsonValue item : value.toArray()) {
    list.Items.push_back(item.isString() ? std::optional(item.toString().toStdString()) : std::nullopt);
  }
  return Field<StringList>::Of(std::move(list));
}

// A missing or mistyped section reads as an object without fields: its first field is then
// named as missing.
QJsonObject Section(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toObject(); }

QString ProblemText(const LessonProblem& problem) {
  const QString path = QString::fromStdString(problem.Path);
  using Kind = LessonProblem::Kind;
  switch (problem.What) {
    case Kind::NotALesson: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "to nie jest plik lekcji programu Fourier"));
    case Kind::NewerVersion:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files",
                                  "plik zapisała nowsza wersja programu (format %1, ten program czyta format %2)"))
          .arg(NumberText(problem.Number))
          .arg(kLessonVersion);
    case Kind::BadVersion:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nieprawidłowa wersja formatu: %1"))
          .arg(NumberText(problem.Number));
    case Kind::Missing: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "brak pola „%1”")).arg(path);
    case Kind::WrongType: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "pole „%1” ma niewłaściwy typ")).arg(path);
    // Each arg() fills the lowest-numbered marker still left, so the calls must follow the
    // numbers: the path, the count found, the count required. The two messages about a single
    // value number the index first, so there it precedes the path.
    case Kind::WrongCount:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files", "pole „%1” ma %2 wartości zamiast %3"))
          .arg(path)
          .arg(NumberText(problem.Number))
          .arg(kLessonValues);
    case Kind::NotANumber:
      return Tr(QT_TRANSLATE_NOOP("fourier::Files", "wartość %1 pola „%2” nie jest liczbą zapisaną 16 cyframi szesnastkowymi")).arg(problem.Index).arg(path);
    case Kind::NotFinite: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "wartość %1 pola „%2” nie jest liczbą skończoną")).arg(problem.Index).arg(path);
    case Kind::UnknownValue: return Tr(QT_TRANSLATE_NOOP("fourier::Files", "pole „%1” ma niedozwoloną wartość")).arg(path);
  }
  // The switch has no default, which lets a compiler warn about a kind without a message; such a
  // kind would end here with an empty text.
  return {};
}

}  // namespace

QByteArray LessonJson(const SavedLesson& lesson) {
  const LessonFields fields = FieldsOf(lesson);
  QJsonObject document;
  document.insert(QStringLiteral("zeroed"), fields.Zeroed.Value);
  document.insert(QStringLiteral("signal"), ArrayOf(fields.Signal.Value));
  document.insert(QStringLiteral("spectrum"), ArrayOf(fields.Spectrum.Value));
  QJsonObject generator;
  generator.insert(QStringLiteral("waveform"), QString::fromStdString(fields.Waveform.Value));
  generator.insert(QStringLiteral("position"), fields.Position.Value);
  QJsonObject root;
  root.insert(QStringLiteral("format"), QString::fromStdString(fields.Format.Value));
  root.insert(QStringLiteral("version"), fields.Version.Value);
  // insert() stores a copy, so both inner objects must be complete by now: a field added to them
  // later would not reach the root.
  root.insert(QStringLiteral("document"), document);
  root.insert(QStringLiteral("generator"), generator);
  root.insert(QStringLiteral("view"), QString::fromStdString(fields.View.Value));
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<SavedLesson, QString> LessonOfJson(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
  // Broken JSON yields a null document, so going on would lose the byte offset that tells the user
  // where the text breaks.
  if (error.error != QJsonParseError::NoError) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "to nie jest plik lekcji: błąd JSON w bajcie %1 (%2)")).arg(error.offset).arg(error.errorString());
  }
  // Valid JSON need not be an object: for [1, 2] this gives an empty object, and the Object flag
  // below is what tells it apart from a file holding {}.
  const QJsonObject root = json.object();
  LessonFields fields;
  fields.Object = json.isObject();
  fields.Format = TextField(root, "format");
  fields.Version = NumberField(root, "version");
  const QJsonObject document = Section(root, "document");
  fields.Zeroed = BoolField(document, "zeroed");
  fields.Signal = ListField(document, "signal");
  fields.Spectrum = ListField(document, "spectrum");
  const QJsonObject generator = Section(root, "generator");
  fields.Waveform = TextField(generator, "waveform");
  fields.Position = NumberField(generator, "position");
  fields.View = TextField(root, "view");
  // All fields are gathered before any is judged, so which of several problems gets reported is
  // decided by LessonOf alone.
  auto lesson = LessonOf(fields);
  if (auto* problem = std::get_if<LessonProblem>(&lesson)) return ProblemText(*problem);
  return std::get<SavedLesson>(std::move(lesson));
}

}  // namespace fourier
