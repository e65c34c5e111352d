#pragma once

// The lesson kept in files: Plik's "Otwórz…" (a lesson, a recording or a column of data),
// "Zapisz", "Zapisz jako…" and the recent files; the file's name and the mark for unsaved
// changes in the title; the question before a lesson with unsaved changes is closed. A file
// that cannot be read gives one message naming it and the reason, and changes nothing.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <optional>

#include "app/recording_file.hpp"
#include "app/tf_fft.hpp"
#include "session/lesson_file.hpp"

namespace fourier {

class LessonFiles : public QObject {
  Q_OBJECT

 public:
  // Dialogs open over `window`; the lesson is the one `form` shows.
  LessonFiles(TF_FFT* form, QWidget* window);

  QAction* ActionOtworz = nullptr;
  QAction* ActionZapisz = nullptr;
  QAction* ActionZapiszJako = nullptr;
  QMenu* MenuOstatnie = nullptr;  // the recent files, newest first

  // Puts the actions at the top of `menu`.
  void AddTo(QMenu* menu);
  void Retranslate();

  // The lesson file shown, empty before one is opened or saved.
  const QString& FilePath() const { return path_; }
  // Whether closing would lose something: a lesson file differs from what was saved; without
  // one, any step can still be undone.
  bool Modified() const;
  // "name.fourier[*] — Transformacja Fouriera", or "Transformacja Fouriera[*]" without a file.
  QString Title() const;
  QStringList Recent() const;

  // Opens any file the program reads; a recording first asks for its span. Returns whether the
  // lesson now shows it.
  bool Open(const QString& path);
  // A recording as the lesson's signal, after the span dialog; `name` names it there.
  bool OpenRecording(const Recording& recording, const QString& name);
  // Asks for a file and opens it.
  bool AskToOpen();
  bool Save();    // to the lesson's file, or as a new one
  bool SaveAs();  // asks where
  bool SaveTo(const QString& path);
  // Before the window closes: asks about unsaved changes (Zapisz, Odrzuć, Anuluj); returns
  // whether it may close.
  bool MayClose();
  // Shows the lesson an ended run kept (app/lesson_recovery.hpp) as one step, as a change to
  // `source`, the lesson's own file then (none when empty). Returns whether it is shown.
  bool OpenRecovered(const QString& kept, const QString& source);

  // The lesson as a file keeps it: the document, the generator and the view.
  SavedLesson Current() const;

 signals:
  // The title or its mark may have changed.
  void titleChanged();
  // A file set the chart's view.
  void viewTaken();
  // The lesson may differ from what it was: an action, a step undone or redone, the generator.
  void changed();

 public slots:
  // Looks again whether the lesson differs from its file.
  void Refresh();

 private:
  // Shows the document with `lesson`'s generator and view as one step; a refusal is reported.
  bool Show(const SavedLesson& lesson, const QString& path);
  void Remember(const QString& path);
  void ShowRecent();
  QString Folder() const;

  TF_FFT* form_;
  QWidget* window_;
  QString path_;
  std::optional<SavedLesson> saved_;  // what the lesson file holds
  QString folder_;               // where the last file was opened or saved
};

}  // namespace fourier
