#include "app/lesson_recovery.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "app/export_files.hpp"
#include "app/lesson_files.hpp"
#include "app/lesson_json.hpp"

namespace fourier {
namespace {

constexpr int kSoonMs = 250;

QString LockOf(const QString& lesson) { return lesson.chopped(int(sizeof "fourier" - 1)) + QStringLiteral("lock"); }
QString SourceOf(const QString& lesson) { return lesson.chopped(int(sizeof "fourier" - 1)) + QStringLiteral("source"); }

}  // namespace

QString LessonRecovery::DefaultFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("recovery"));
}

LessonRecovery::LessonRecovery(LessonFiles& files, const QString& folder, QObject* parent)
    : QObject(parent), files_(files), folder_(folder) {
  soon_.setSingleShot(true);
  soon_.setInterval(kSoonMs);
  connect(&soon_, &QTimer::timeout, this, &LessonRecovery::Keep);
  // Without a folder of its own the lesson is only as safe as it was: nothing is kept.
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return;
  base_ = QDir(folder_).filePath(QStringLiteral("%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch()));
  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);  // held for as long as the program runs
  if (!lock_->tryLock(0)) {
    lock_.reset();
    return;
  }
  connect(&files_, &LessonFiles::changed, this, &LessonRecovery::KeepSoon);
  connect(&files_, &LessonFiles::titleChanged, this, &LessonRecovery::KeepSoon);
}

LessonRecovery::~LessonRecovery() {
  if (!lock_) return;
  QFile::remove(FilePath());
  QFile::remove(SourceOf(FilePath()));
}

void LessonRecovery::KeepSoon() {
  if (!soon_.isActive()) soon_.start();
}

void LessonRecovery::Keep() {
  soon_.stop();
  if (!lock_) return;
  if (!files_.Modified()) {
    if (kept_) {
      QFile::remove(FilePath());
      QFile::remove(SourceOf(FilePath()));
    }
    kept_ = false;
    return;
  }
  // Where the lesson's own file is, first: a lesson without it is taken for one without a file.
  const QString source = files_.FilePath();
  if (source.isEmpty()) {
    QFile::remove(SourceOf(FilePath()));
  } else if (WriteWhole(SourceOf(FilePath()), QFileInfo(source).absoluteFilePath().toUtf8())) {
    return;  // the disk refuses: the last lesson kept stays
  }
  kept_ = !WriteWhole(FilePath(), LessonJson(files_.Current())) || kept_;
}

std::vector<LessonRecovery::Left> LessonRecovery::LeftBehind(const QString& folder) {
  std::vector<Left> left;
  if (folder.isEmpty()) return left;
  const QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.fourier")}, QDir::Files)) {
    // A run still going holds its lock; one that has ended left it stale, or none.
    QLockFile lock(LockOf(info.filePath()));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;
    lock.unlock();
    Left found{info.filePath(), {}, info.lastModified()};
    QFile source(SourceOf(info.filePath()));
    if (source.open(QIODevice::ReadOnly)) found.Source = QString::fromUtf8(source.read(4096));
    left.push_back(found);
  }
  std::sort(left.begin(), left.end(), [](const Left& a, const Left& b) { return a.Written > b.Written; });
  return left;
}

void LessonRecovery::Forget(const Left& left) {
  QFile::remove(left.Lesson);
  QFile::remove(SourceOf(left.Lesson));
  QFile::remove(LockOf(left.Lesson));
}

}  // namespace fourier
