#pragma once

// The main window: the lesson's window TF_FFT as its central area, unchanged, with a menu bar
// above it (Plik, Edycja with undo and redo, Widok with the chart's views, Pomoc) and a status
// bar below it for the readouts.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "app/lesson_files.hpp"
#include "app/microphone.hpp"
#include "app/sound_player.hpp"
#include "app/tf_fft.hpp"

namespace fourier {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  TF_FFT* Form = nullptr;
  SoundPlayer* Sound = nullptr;
  LessonFiles* Files = nullptr;  // Plik's lesson files: open, save, recent, the title's mark
  Microphone* Mic = nullptr;

  QMenu* MenuPlik = nullptr;
  QMenu* MenuEdycja = nullptr;
  QMenu* MenuWidok = nullptr;
  QMenu* MenuJezyk = nullptr;  // in Widok
  QMenu* MenuDzwiek = nullptr;
  QMenu* MenuPomoc = nullptr;

  QAction* ActionPng = nullptr;
  QAction* ActionSvg = nullptr;
  QAction* ActionCsv = nullptr;
  QAction* ActionWav = nullptr;
  QAction* ActionZakoncz = nullptr;
  QAction* ActionKopiuj = nullptr;
  QAction* ActionOdtwarzaj = nullptr;  // checked while the tone plays
  QAction* ActionNagraj = nullptr;     // a second from the microphone
  QAction* ActionCofnij = nullptr;
  QAction* ActionPonow = nullptr;
  QAction* ActionAmplituda = nullptr;
  QAction* ActionFaza = nullptr;
  QAction* ActionDecybele = nullptr;
  QAction* ActionOProgramie = nullptr;

  // The text of the about box: the program, its version and what it is for.
  static QString AboutText();

  // What Plik's export actions write, once the user has chosen where.
  enum class Export { Png, Svg, Csv, Wav };
  // Writes it to `path`; a failure is reported in one box naming the file and the reason.
  // Returns whether the file was written.
  bool ExportTo(Export what, const QString& path);

  // Why there is no sound, shown in the status bar while the player is unavailable.
  QLabel* SoundProblem = nullptr;

  // Opens a file of any kind the program reads (the command line's, a dropped one).
  bool OpenPath(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;
  // Asks before a lesson with unsaved changes is closed.
  void closeEvent(QCloseEvent* event) override;
  // A file dropped on the window is opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  // Every text of the menus, in the language chosen.
  void Retranslate();
  // The undo and redo actions name the steps they would take back or do again.
  void NameSteps();
  // Asks where to write an export, with the file type's suffix; empty when cancelled.
  QString AskPath(const QString& title, const QString& filter, const QString& suffix);
  void PlayOrStop(bool play);
  void ShowSoundAvailability();
  // The files' actions, the microphone and the title (main_window_files.cpp).
  void CreateFileActions();
  void RetranslateFiles();
  void ShowTitle();
  // The view menu checks the view the lesson shows.
  void ShowView();
  void Record();
  void ShowRecordingAvailability();

  QString exportFolder_;  // where the last export went
};

}  // namespace fourier
