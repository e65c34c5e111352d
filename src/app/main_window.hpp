#pragma once

// The main window: the lesson's window TF_FFT as its central area, unchanged, with a menu bar
// above it (Plik, Edycja with undo and redo, Widok with the chart's views, Pomoc) and a status
// bar below it for the readouts.

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "app/harmonic_table.hpp"
#include "app/lesson_files.hpp"
#include "app/lesson_recovery.hpp"
#include "app/lesson_panel.hpp"
#include "app/microphone.hpp"
#include "app/sound_player.hpp"
#include "app/tf_fft.hpp"

class QPrinter;

namespace fourier {

class HelpWindow;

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
  QMenu* MenuOkno = nullptr;   // in Widok: the window functions, the rectangular one first
  QMenu* MenuDzwiek = nullptr;
  QMenu* MenuLekcje = nullptr;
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
  QAction* ActionNormalizuj = nullptr;   // checked: edits rescale the signal (the default)
  QAction* ActionHarmoniczne = nullptr;  // shows the harmonic table
  QAction* ActionOsie = nullptr;         // axes over the picture
  QDockWidget* HarmonicsDock = nullptr;
  HarmonicTable* Harmonics = nullptr;  // made when the dock is first shown
  HarmonicTable& HarmonicsTable();     // the table, made now if it is not yet
  QAction* ActionOProgramie = nullptr;
  QAction* ActionDrukuj = nullptr;       // Ctrl+P
  QAction* ActionPelnyEkran = nullptr;   // F11
  QAction* ActionPrezentacja = nullptr;  // the picture twice as large, full screen
  QAction* ActionPodrecznik = nullptr;   // F1: the manual
  HelpWindow* Help = nullptr;            // made when first asked for
  QAction* ActionWyzwanie = nullptr;     // checked while a challenge runs
  QAction* ActionNastepny = nullptr;     // the challenge's next level, once this one is solved
  QDockWidget* ChallengeDock = nullptr;  // beside the window while a challenge runs
  QLabel* ChallengeScore = nullptr;      // the challenge's level, error and harmonics to mend
  QPushButton* ChallengeNext = nullptr;  // the next level, as the menu's action
  QDockWidget* LessonDock = nullptr;
  LessonPanel* Lesson = nullptr;         // the guided lesson's steps
  std::vector<fourier::Lesson> Lessons;  // those the Lekcje menu offers, in its order
  QStringList LessonProblems;            // the lesson files skipped, and why

  // The text of the about box: the program, its version, what it is for, its licence and home.
  static QString AboutText();

  // How much larger the presentation draws the picture, as a display scale would.
  static constexpr qreal kPresentationZoom = 2;

  // Prints the picture drawn anew at the printer's resolution, with the caption below it
  // (dated `when`, now by default); a failure is reported in one box. Returns whether the page
  // was printed.
  bool PrintTo(QPrinter& printer);
  bool PrintTo(QPrinter& printer, const QDateTime& when);

  // Takes back what the last run remembered (the window's place and size, the view, the export
  // folder), fitting the window to the screen where nothing was remembered. Call before show().
  void Restore();
  // Opens the window wholly on the screen's available area, no smaller than its controls need.
  void FitToScreen();
  // Keeps the window no smaller than its controls need: the lesson's LeastSize with the menu and
  // status bars and the panels shown beside it.
  void KeepLeastSize();
  // Whether the window, restored, is larger than the available area of its screen.
  bool TooLargeForItsScreen() const;
  // Stores the window's place and size for the next run.
  void Remember();

  // What Plik's export actions write, once the user has chosen where.
  enum class Export { Png, Svg, Csv, Wav };
  // Writes it to `path`; a failure is reported in one box naming the file and the reason.
  // Returns whether the file was written.
  bool ExportTo(Export what, const QString& path);

  // Why there is no sound, shown in the status bar while the player is unavailable.
  QLabel* SoundProblem = nullptr;
  // "Odtwarzanie", shown in the status bar while the tone plays.
  QLabel* PlayingMark = nullptr;

  // Opens a file of any kind the program reads (the command line's, a dropped one).
  bool OpenPath(const QString& path);

  // Keeps the lesson safe in `folder` from now on (app/lesson_recovery.hpp); the program does,
  // the tests only where they say so.
  void KeepLessonSafe(const QString& folder);
  LessonRecovery* Recovery = nullptr;  // while the lesson is kept safe
  // Offers back the newest lesson an ended run left in the folder (after KeepLessonSafe):
  // Przywróć shows it, Odrzuć forgets it, a box closed otherwise keeps it for the next start.
  void OfferRecovery();

  // Loads the media module and looks at the sound devices (once), then shows what can be
  // played, recorded, exported and printed. The window does it after its first frame, and
  // before the first play, recording, WAV export or print.
  void CheckMedia();
  // Whether CheckMedia has been done.
  bool MediaChecked() const { return mediaChecked_; }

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
  // Without the media module, WAV export and printing wait, disabled, and say why.
  void ShowMediaAvailability();
  // The teaching around the lesson (main_window_teaching.cpp): the Widok menu's table,
  // normalising, windows and axes, and the Lekcje menu.
  void CreateTeachingViews();
  void CreateLessonsMenu();
  void RetranslateTeaching();
  // The challenge's score line and the state of its actions.
  void ShowChallenge();
  // The lessons found, one action each in the Lekcje menu.
  void OfferLessons();
  // Widens the window by a panel shown beside it, or narrows it by one hidden.
  void ShowDock(QDockWidget* dock, bool shown);  // and makes room for it, or gives it back
  void MakeRoomFor(QDockWidget* dock, bool shown);
  // The files' actions, the microphone and the title (main_window_files.cpp).
  void CreateFileActions();
  void RetranslateFiles();
  void ShowTitle();
  // The view menu checks the view the lesson shows.
  void ShowView();
  void Record();
  void ShowRecordingAvailability();
  // Printing, full screen, the presentation and the manual (main_window_desktop.cpp).
  void CreateDesktopActions();
  void RetranslateDesktop();
  void SetPresentation(bool on);
  void ShowManual();

  QString exportFolder_;  // where the last export went
  bool mediaChecked_ = false;
};

}  // namespace fourier
