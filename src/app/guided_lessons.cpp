/*
 * Collects guided lessons from a list of folders, parsing each JSON file and turning a refusal
 * into a message. LessonFolders gives the list and LoadLessons goes through it, carrying on past a
 * bad file, so one fault costs one lesson. LessonFault words the reason for a failed open and a
 * failed parse alike.
 */
#include "app/guided_lessons.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fourier {

QString LessonText(const std::string& text) {
  return QCoreApplication::translate("fourier::Lesson", text.c_str());
}

QString LessonFault(const QString& file, const LessonError& error) {
  // Replaces each marker by name instead of with arg(), which fills the lowest one present: a
  // reason with just %2, such as the one for an unreadable file, would get the step number there.
  const QString reason = QCoreApplication::translate("fourier::Lesson", error.Reason)
                             .replace(QLatin1String("%1"), QString::number(error.Step))
                             .replace(QLatin1String("%2"), QString::fromStdString(error.Detail));
  return QCoreApplication::translate("fourier::Lesson", "Lekcja „%1” pominięta: %2").arg(file, reason);
}

FoundLessons LoadLessons(const QStringList& folders) {
  FoundLessons found;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile file(info.filePath());
      if (!file.open(QIODevice::ReadOnly)) {
        found.Problems << LessonFault(info.fileName(), {FOURIER_TRANSLATE_NOOP("fourier::Lesson", "nie można go odczytać (%2)"), 0,
                                                           file.errorString().toStdString()});
        continue;
      }
      // A byte more than a lesson may hold is enough for the reader to refuse a larger file.
      const QByteArray text = file.read(static_cast<qint64>(kLargestLesson) + 1);
      auto parsed = ParseLesson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
      if (auto* lesson = std::get_if<Lesson>(&parsed)) {
        found.Lessons.push_back(std::move(*lesson));
      } else {
        found.Problems << LessonFault(info.fileName(), std::get<LessonError>(parsed));
      }
    }
  }
  return found;
}

QStringList LessonFolders() {
  QStringList folders{QStringLiteral(":/lessons")};
  const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The location is empty when Qt cannot determine it; the built-in folder is then the whole list.
  if (!own.isEmpty()) folders << QDir(own).filePath(QStringLiteral("lessons"));
  return folders;
}

}  // namespace fourier
