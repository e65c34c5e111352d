#pragma once

// The lesson kept safe while it changes. After each step, and after the generator or the view
// moved, a lesson with unsaved changes is written as a lesson file of this run's own into the
// user's data folder ("recovery"), whole or not at all, as saving is; once nothing is unsaved
// the file goes, and a normal end of the program removes it. A run that ended otherwise (a
// crash, a kill, a power cut) leaves it behind, and the next start offers it back.
//
// Each run holds a lock beside its file (QLockFile: the process and the host), so that a run
// still going is never offered to another: only the files whose run has ended are left behind.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

namespace fourier {

class LessonFiles;

class LessonRecovery : public QObject {
  Q_OBJECT

 public:
  // What an ended run left: its lesson, the path of the lesson's own file (empty for none), and
  // when it was written.
  struct Left {
    QString Lesson;
    QString Source;
    QDateTime Written;
  };

  // The folder in the user's data folder that holds the runs' files.
  static QString DefaultFolder();

  // Keeps `files`' lesson in `folder`, from now until this object goes.
  LessonRecovery(LessonFiles& files, const QString& folder, QObject* parent = nullptr);
  // A normal end: this run's files go.
  ~LessonRecovery() override;

  const QString& Folder() const { return folder_; }
  // This run's lesson file, which exists while the lesson has unsaved changes.
  QString FilePath() const { return base_ + QStringLiteral(".fourier"); }

  // Writes the lesson at once when it has unsaved changes, else removes this run's file.
  void Keep();

  // What the runs that have ended left in `folder`, newest first; a run still going, this one
  // too, is passed over.
  static std::vector<Left> LeftBehind(const QString& folder);
  // Removes what a run left, once it was restored or refused.
  static void Forget(const Left& left);

 private:
  // A Keep soon: steps come in bursts (a scroll bar dragged), and each write reaches the disk.
  void KeepSoon();

  LessonFiles& files_;
  QString folder_;
  QString base_;  // the folder's path and this run's name, without a suffix
  std::unique_ptr<QLockFile> lock_;
  QTimer soon_;
  bool kept_ = false;  // this run's lesson file exists
};

}  // namespace fourier
