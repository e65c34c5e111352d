#include "app/guided_lessons.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fourier {
namespace {

// A lesson is a few kilobytes; anything much larger is no lesson.
constexpr qint64 kLargestLesson = 1 << 20;

}  // namespace

QString LessonText(const std::string& text) {
  return QCoreApplication::translate("fourier::Lesson", text.c_str());
}

QString LessonFault(const QString& file, const LessonError& error) {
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
      if (info.size() > kLargestLesson) {
        found.Problems << LessonFault(info.fileName(), {FOURIER_TRANSLATE_NOOP("fourier::Lesson", "plik jest za duży"), 0, {}});
        continue;
      }
      if (!file.open(QIODevice::ReadOnly)) {
        found.Problems << LessonFault(info.fileName(), {FOURIER_TRANSLATE_NOOP("fourier::Lesson", "nie można go odczytać (%2)"), 0,
                                                           file.errorString().toStdString()});
        continue;
      }
      const QByteArray text = file.readAll();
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
  if (!own.isEmpty()) folders << QDir(own).filePath(QStringLiteral("lessons"));
  return folders;
}

}  // namespace fourier
