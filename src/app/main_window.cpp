#include "app/main_window.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "app/error_box.hpp"
#include "app/export_files.hpp"
#include "app/first_frame.hpp"
#include "app/language.hpp"
#include "app/lesson_files.hpp"
#include "app/media_module.hpp"
#include "app/readout_text.hpp"
#include "app/user_settings.hpp"
#include "dsp/tone.hpp"

namespace fourier {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  Form = new TF_FFT(this);
  setCentralWidget(Form);
  KeepLeastSize();
  Sound = new SoundPlayer(this);
  Files = new LessonFiles(Form, this);
  Mic = new Microphone(this);
  CreateMenus();

  connect(Form, &TF_FFT::historyChanged, this, &MainWindow::NameSteps);
  // Bound to the status bar itself: the focus leaves the chart while the window is being
  // destroyed, when the main window can no longer be asked for its status bar.
  QStatusBar* status = statusBar();
  status->setSizeGripEnabled(true);
  connect(Form, &TF_FFT::readoutChanged, status, [status](const QString& text) { status->showMessage(text); });
  PlayingMark = new QLabel(status);
  PlayingMark->setVisible(false);
  status->addPermanentWidget(PlayingMark);
  SoundProblem = new QLabel(status);
  status->addPermanentWidget(SoundProblem);
  ShowSoundAvailability();
  CreateFileActions();
  connect(Sound, &SoundPlayer::availabilityChanged, this, &MainWindow::ShowSoundAvailability);
  connect(Sound, &SoundPlayer::playingChanged, this, [this](bool playing) {
    ActionOdtwarzaj->setChecked(playing);
    ShowSoundAvailability();
  });
  ShowChallenge();
  connect(Form, &TF_FFT::historyChanged, this, &MainWindow::ShowChallenge);
  connect(Form, &TF_FFT::documentChanged, this, [this] {
    if (Harmonics != nullptr && Harmonics->isVisible()) Harmonics->Refresh();
    ShowChallenge();
    // While the tone plays, every change of the signal is heard.
    if (!Sound->Playing()) return;
    // Possibly during a paint event: a failure's box waits until it is over.
    RunGuarded([this] { Sound->Update(SignalSpectrum(Form->State())); }, /*insidePaintEvent=*/true);
  });

  // The sound devices are looked at once the first frame is on the screen: loading the media
  // module and reaching the sound server would delay it.
  AfterFirstFrame(Form->Ramka, [this] { RunGuarded([this] { CheckMedia(); }); });

  // The lesson's client area, 634 x 496, between the menu bar and the status bar.
  move(38, 126);
  resize(Form->sizeHint().width(),
         Form->sizeHint().height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

MainWindow::~MainWindow() {
  // The player and the lesson's window outlive this part of the window and still signal while
  // they go (the player stops): nothing of theirs may reach the menus any more.
  Sound->disconnect(this);
  Mic->disconnect(this);
  Files->disconnect(this);
  Form->disconnect(Files);
  Form->disconnect(this);
  // The docks are hidden as the window's widgets go, and their actions say so.
  HarmonicsDock->disconnect(this);
  ActionHarmoniczne->disconnect(this);
  LessonDock->disconnect(this);
  ChallengeDock->disconnect(this);
}

void MainWindow::CreateMenus() {
  MenuPlik = menuBar()->addMenu(QString());
  const auto addExport = [this](Export what) {
    QAction* action = MenuPlik->addAction(QString());
    connect(action, &QAction::triggered, this, [this, what] {
      static const char* const kSuffixes[] = {"png", "svg", "csv", "wav"};
      const QString suffix = QString::fromLatin1(kSuffixes[static_cast<int>(what)]);
      QString title;
      QString filter;
      switch (what) {
        case Export::Png: title = tr("Zapisz obraz"), filter = tr("Obraz PNG (*.png)"); break;
        case Export::Svg: title = tr("Zapisz obraz wektorowy"), filter = tr("Obraz SVG (*.svg)"); break;
        case Export::Csv: title = tr("Zapisz dane"), filter = tr("Dane CSV (*.csv)"); break;
        case Export::Wav: title = tr("Zapisz dźwięk"), filter = tr("Dźwięk WAV (*.wav)"); break;
      }
      if (what == Export::Wav) {
        CheckMedia();
        if (MediaModule() == nullptr) return;  // the status bar says why
      }
      const QString path = AskPath(title, filter, suffix);
      if (!path.isEmpty()) RunGuarded([&] { ExportTo(what, path); });
    });
    return action;
  };
  ActionPng = addExport(Export::Png);
  ActionSvg = addExport(Export::Svg);
  ActionCsv = addExport(Export::Csv);
  ActionWav = addExport(Export::Wav);
  MenuPlik->addSeparator();
  ActionZakoncz = MenuPlik->addAction(QString());
  // Desktops without a quit binding of their own (the key themes of some) still get Ctrl+Q.
  const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
  ActionZakoncz->setShortcuts(quit.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quit);
  ActionZakoncz->setMenuRole(QAction::QuitRole);
  connect(ActionZakoncz, &QAction::triggered, this, &QWidget::close);

  MenuEdycja = menuBar()->addMenu(QString());
  ActionCofnij = MenuEdycja->addAction(QString());
  ActionCofnij->setShortcut(QKeySequence::Undo);
  ActionPonow = MenuEdycja->addAction(QString());
  ActionPonow->setShortcut(QKeySequence::Redo);
  connect(ActionCofnij, &QAction::triggered, this, [this] { RunGuarded([this] { Form->Lesson().Undo(); }); });
  connect(ActionPonow, &QAction::triggered, this, [this] { RunGuarded([this] { Form->Lesson().Redo(); }); });
  MenuEdycja->addSeparator();
  ActionKopiuj = MenuEdycja->addAction(QString());
  ActionKopiuj->setShortcut(QKeySequence::Copy);
  connect(ActionKopiuj, &QAction::triggered, this,
          // A copy of its own: the shown picture lives in memory that later passes reuse.
          [this] { QGuiApplication::clipboard()->setImage(Form->Ramka->Shown().copy()); });

  MenuWidok = menuBar()->addMenu(QString());
  auto* views = new QActionGroup(this);
  const auto addView = [&](ChartView view, QKeySequence key) {
    QAction* action = MenuWidok->addAction(QString());
    action->setCheckable(true);
    action->setActionGroup(views);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, view] {
      RunGuarded([this, view] { Form->Lesson().SetView(view); });
      StoreView(view);
      Files->Refresh();
    });
    return action;
  };
  ActionAmplituda = addView(ChartView::Amplitude, QKeySequence(Qt::CTRL | Qt::Key_1));
  ActionFaza = addView(ChartView::Phase, QKeySequence(Qt::CTRL | Qt::Key_2));
  ActionDecybele = addView(ChartView::Decibel, QKeySequence(Qt::CTRL | Qt::Key_3));
  ActionAmplituda->setChecked(true);
  CreateTeachingViews();
  MenuJezyk = MenuWidok->addMenu(QString());
  auto* languages = new QActionGroup(this);
  for (const Language& language : AvailableLanguages()) {
    // Each language is named in itself, so it can be found whatever the window speaks.
    QAction* action = MenuJezyk->addAction(language.Name);
    action->setCheckable(true);
    action->setActionGroup(languages);
    action->setData(language.Code);
    action->setChecked(language.Code == CurrentLanguage());
    connect(action, &QAction::triggered, this, [code = language.Code] {
      RunGuarded([&] {
        if (SetLanguage(code)) StoreLanguage(code);
      });
    });
  }

  MenuDzwiek = menuBar()->addMenu(QString());
  ActionOdtwarzaj = MenuDzwiek->addAction(QString());
  ActionOdtwarzaj->setCheckable(true);
  // F5, as players and presentations start; Ctrl+P prints, as everywhere. Space on the chart
  // (PaintBox::playKey) toggles it too.
  ActionOdtwarzaj->setShortcut(QKeySequence(Qt::Key_F5));
  connect(ActionOdtwarzaj, &QAction::triggered, this, [this](bool play) { RunGuarded([&] { PlayOrStop(play); }); });
  connect(Form->Ramka, &PaintBox::playKey, ActionOdtwarzaj, [this] {
    if (ActionOdtwarzaj->isEnabled()) ActionOdtwarzaj->trigger();
  });

  CreateLessonsMenu();

  MenuPomoc = menuBar()->addMenu(QString());
  ActionOProgramie = MenuPomoc->addAction(QString());
  ActionOProgramie->setMenuRole(QAction::AboutRole);
  connect(ActionOProgramie, &QAction::triggered, this,
          [this] { QMessageBox::about(this, tr("O programie"), AboutText()); });
  CreateDesktopActions();
  Retranslate();
}

void MainWindow::Retranslate() {
  // Mnemonics keep clear of the buttons' Alt+D, Alt+Z and Alt+S.
  MenuPlik->setTitle(tr("&Plik"));
  ActionPng->setText(tr("Zapisz &obraz PNG..."));
  ActionSvg->setText(tr("Zapisz obraz &SVG..."));
  ActionCsv->setText(tr("Zapisz &dane CSV..."));
  ActionWav->setText(tr("Zapisz dźwięk &WAV..."));
  ActionZakoncz->setText(tr("Za&kończ"));
  MenuEdycja->setTitle(tr("&Edycja"));
  NameSteps();
  ActionKopiuj->setText(tr("&Kopiuj obraz"));
  MenuWidok->setTitle(tr("&Widok"));
  ActionAmplituda->setText(tr("Widmo &amplitudowe"));
  ActionFaza->setText(tr("Widmo &fazowe"));
  ActionDecybele->setText(tr("Widmo w &decybelach"));
  RetranslateTeaching();
  MenuJezyk->setTitle(tr("&Język"));
  for (QAction* action : MenuJezyk->actions()) action->setChecked(action->data().toString() == CurrentLanguage());
  MenuDzwiek->setTitle(tr("Dźwię&k"));
  ActionOdtwarzaj->setText(tr("&Odtwarzaj"));
  ShowSoundAvailability();
  RetranslateFiles();
  MenuPomoc->setTitle(tr("Pomo&c"));
  ActionOProgramie->setText(tr("&O programie"));
  RetranslateDesktop();
}

void MainWindow::NameSteps() {
  // The menu names the step an undo or a redo would take back or do again.
  const History& steps = Form->Lesson().Steps();
  const QString undo = steps.CanUndo() ? StepText(steps.ToUndo().Name) : QString();
  const QString redo = steps.CanRedo() ? StepText(steps.ToRedo().Name) : QString();
  ActionCofnij->setEnabled(steps.CanUndo());
  ActionPonow->setEnabled(steps.CanRedo());
  ActionCofnij->setText(undo.isEmpty() ? tr("&Cofnij") : tr("&Cofnij %1").arg(undo));
  ActionPonow->setText(redo.isEmpty() ? tr("&Ponów") : tr("&Ponów %1").arg(redo));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RunGuarded([this] { Retranslate(); });
  QMainWindow::changeEvent(event);
}

QString MainWindow::AboutText() {
  return tr("<h3>Fourier %1</h3>"
            "<p>Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, "
            "kliknij prążek, aby zmienić harmoniczną.</p>"
            "<p>Licencja: GNU General Public License, wersja 3 lub późniejsza (GPL-3.0-or-later). "
            "Program jest wolnym oprogramowaniem, rozpowszechnianym bez żadnej gwarancji.</p>"
            "<p>Strona projektu i zgłaszanie błędów: <a href=\"%2\">%2</a></p>")
      .arg(QStringLiteral(FOURIER_VERSION), QStringLiteral(FOURIER_HOMEPAGE));
}

QString MainWindow::AskPath(const QString& title, const QString& filter, const QString& suffix) {
  const QString folder = exportFolder_.isEmpty() ? QDir::homePath() : exportFolder_;
  const QString name = SuggestedExportName(Form->Lesson().Generator(), suffix);
  QFileDialog dialog(this, title, QDir(folder).filePath(name), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  exportFolder_ = QFileInfo(path).absolutePath();
  StoreExportFolder(exportFolder_);
  return path;
}

bool MainWindow::ExportTo(Export what, const QString& path) {
  std::optional<QString> failure;
  const Document& document = Form->State();
  switch (what) {
    case Export::Png: failure = ExportPng(path, Form->Ramka->Shown()); break;
    case Export::Svg: {
      const TF_FFT& f = *Form;
      const GeneratorControls controls{f.SB_T->value(), f.RBs->isChecked(), f.RBp->isChecked(), f.RBt->isChecked()};
      failure = ExportSvg(path, document, controls, f.View(), f.Ramka->Box());
      break;
    }
    case Export::Csv: failure = ExportCsv(path, document); break;
    case Export::Wav: failure = ExportWav(path, document); break;
  }
  if (failure) ReportMessage(*failure);
  return !failure;
}

void MainWindow::PlayOrStop(bool play) {
  if (!play) {
    Sound->Stop();
    return;
  }
  CheckMedia();
  bool playing = false;
  RunGuarded([&] { playing = Sound->Play(SignalSpectrum(Form->State())); });
  ActionOdtwarzaj->setChecked(playing);
}

void MainWindow::ShowSoundAvailability() {
  // Without a device the action waits, disabled, and the status bar says why: never a box.
  if (SoundProblem == nullptr) return;  // the menus are translated before the status bar is made
  // Offered until the device has been looked at (after the first frame, or when asked to play).
  // While the tone plays it can always be stopped, even if the device has just gone.
  const bool available = !Sound->Checked() || Sound->Available();
  ActionOdtwarzaj->setEnabled(available || Sound->Playing());
  // The reason in full on the action and the label's tooltip, and in the status bar until a
  // readout takes its place; the label itself stays short, so the readouts keep their room.
  const QString reason = available ? QString() : Sound->UnavailableReason();
  // A reason shown before (this one's, or the microphone's, which matters less) gives way to the
  // new one, or to nothing once the sound is back.
  const QString shown = statusBar()->currentMessage();
  const bool ours = shown.isEmpty() || shown == ActionOdtwarzaj->statusTip() ||
                    (ActionNagraj != nullptr && shown == ActionNagraj->statusTip());
  ActionOdtwarzaj->setStatusTip(reason);
  PlayingMark->setText(tr("▶ Odtwarzanie"));
  PlayingMark->setToolTip(tr("Dźwięk gra; F5 lub spacja na wykresie zatrzymuje go"));
  PlayingMark->setVisible(Sound->Playing());
  SoundProblem->setText(available ? QString() : tr("Bez dźwięku"));
  SoundProblem->setToolTip(reason);
  SoundProblem->setVisible(!available);
  if (ours && shown != reason) statusBar()->showMessage(reason);
}

void MainWindow::CheckMedia() {
  if (mediaChecked_) return;
  mediaChecked_ = true;
  Sound->Check();
  Mic->Check();
  ShowSoundAvailability();
  ShowRecordingAvailability();
  ShowMediaAvailability();
}

void MainWindow::ShowMediaAvailability() {
  // Offered until the module has been looked for; without it, disabled, the reason on the actions.
  const MediaModuleLoad* media = MediaModuleTried() ? &LoadMediaModule() : nullptr;
  const bool missing = media != nullptr && media->Module == nullptr;
  const QString reason = missing ? media->Reason() : QString();
  for (QAction* action : {ActionWav, ActionDrukuj}) {
    action->setEnabled(!missing);
    action->setStatusTip(reason);
  }
}

}  // namespace fourier
