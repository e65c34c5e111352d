// The main window's part in files: Plik's lesson files, a recording from the microphone, a
// file dropped on the window, the title with the file's name, the question before closing.

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include "app/error_box.hpp"
#include "app/main_window.hpp"

namespace fourier {
namespace {

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
  // A drag of two or more files gives an empty string, like a drag without files: it is refused as
  // a whole rather than opening the first one.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// Needs Files, Mic, MenuPlik and MenuDzwiek made beforehand. The record action starts without a
// text; RetranslateFiles, called last, gives it one.
void MainWindow::CreateFileActions() {
  Files->AddTo(MenuPlik);
  connect(Files, &LessonFiles::titleChanged, this, &MainWindow::ShowTitle);
  connect(Files, &LessonFiles::viewTaken, this, &MainWindow::ShowView);

  ActionNagraj = MenuDzwiek->addAction(QString());
  ActionNagraj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(ActionNagraj, &QAction::triggered, this, [this] { RunGuarded([this] { Record(); }); });
  connect(Mic, &Microphone::availabilityChanged, this, &MainWindow::ShowRecordingAvailability);
  connect(Mic, &Microphone::recorded, this, [this](const Recording& recording) {
    ShowRecordingAvailability();
    // Record shows its message without a timeout, so it would stay in the status bar if it were
    // not cleared here and in the failure handler.
    statusBar()->clearMessage();
    RunGuarded([&] { Files->OpenRecording(recording, tr("nagranie z mikrofonu")); });
  });
  connect(Mic, &Microphone::failed, this, [this](const QString& reason) {
    ShowRecordingAvailability();
    statusBar()->clearMessage();
    ReportMessage(tr("Nie można nagrać dźwięku: %1").arg(reason));
  });
  setAcceptDrops(true);
  RetranslateFiles();
}

void MainWindow::RetranslateFiles() {
  Files->Retranslate();
  // Before the record action is made, the lesson files' texts and the title can still be
  // translated.
  if (ActionNagraj != nullptr) {
    ActionNagraj->setText(tr("&Nagraj 1 s z mikrofonu"));
    ShowRecordingAvailability();
  }
  ShowTitle();
}

void MainWindow::ShowTitle() {
  setWindowTitle(Files->Title());
  Files->Refresh();
}

// Moves only the check mark: setChecked emits toggled but not triggered, so a slot connected to
// triggered is not run.
void MainWindow::ShowView() {
  switch (Form->View()) {
    case ChartView::Amplitude: ActionAmplituda->setChecked(true); break;
    case ChartView::Phase: ActionFaza->setChecked(true); break;
    case ChartView::Decibel: ActionDecybele->setChecked(true); break;
  }
}

// When Start refuses, the action and the status bar stay as they were. Once it succeeds, the
// action is disabled until the microphone's recorded or failed signal brings
// ShowRecordingAvailability, which works out its state anew.
void MainWindow::Record() {
  CheckMedia();
  if (!Mic->Start()) return;
  ActionNagraj->setEnabled(false);
  statusBar()->showMessage(tr("Nagrywanie: %1 s...").arg(Microphone::kSeconds));
}

void MainWindow::ShowRecordingAvailability() {
  // As for playback: offered until the device has been looked at; without a device the action
  // waits, disabled, and the status bar says why.
  const bool available = !Mic->Checked() || Mic->Available();
  const QString reason = available ? QString() : Mic->UnavailableReason();
  // An available microphone that is still busy keeps the action disabled, but with an empty status
  // tip, since the reason is only for a missing device.
  ActionNagraj->setEnabled(available && !Mic->Busy());
  ActionNagraj->setStatusTip(reason);
  // A message already on show is left alone; the reason can still be read as the action's status
  // tip.
  if (!available && statusBar()->currentMessage().isEmpty()) statusBar()->showMessage(reason);
}

bool MainWindow::OpenPath(const QString& path) {
  bool opened = false;
  RunGuarded([&] { opened = Files->Open(path); });
  return opened;
}

void MainWindow::KeepLessonSafe(const QString& folder) {
  // On a repeated call the earlier keeper goes before the new one is made, so two never exist at
  // once. On the first call the pointer is null and delete does nothing.
  delete Recovery;
  Recovery = new LessonRecovery(*Files, folder, this);
}

void MainWindow::OfferRecovery() {
  if (Recovery == nullptr) return;
  const std::vector<LessonRecovery::Left> left = LessonRecovery::LeftBehind(Recovery->Folder());
  if (left.empty()) return;
  // Only the front entry is offered and perhaps forgotten; this call leaves the others in the
  // folder.
  const LessonRecovery::Left& newest = left.front();
  QMessageBox box(QMessageBox::Question, TF_FFT::tr("Transformacja Fouriera"), tr("Przywrócić lekcję sprzed awarii?"),
                  QMessageBox::NoButton, this);
  const QString when = QLocale().toString(newest.Written, QLocale::ShortFormat);
  // The two-argument arg fills both places in one pass: a file named "a%2" keeps its name, where
  // chained calls would put the date into it.
  box.setInformativeText(newest.Source.isEmpty()
                             ? tr("Program nie zakończył pracy poprawnie. Lekcja z niezapisanymi zmianami "
                                  "została zachowana %1.")
                                   .arg(when)
                             : tr("Program nie zakończył pracy poprawnie. Lekcja „%1” z niezapisanymi zmianami "
                                  "została zachowana %2.")
                                   .arg(QFileInfo(newest.Source).fileName(), when));
  QPushButton* restore = box.addButton(tr("Przywróć"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(tr("Odrzuć"), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.exec();
  if (box.clickedButton() == restore) {
    bool shown = false;
    RunGuarded([&] { shown = Files->OpenRecovered(newest.Lesson, newest.Source); });
    if (shown) Recovery->Keep();  // this run's own copy before the ended run's goes
    LessonRecovery::Forget(newest);
  } else if (box.clickedButton() == discard) {
    LessonRecovery::Forget(newest);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool mayClose = true;
  RunGuarded([&] { mayClose = Files->MayClose(); });
  if (mayClose) {
    // The geometry is stored only when the close goes ahead; a refused close leaves the stored one
    // as it was.
    Remember();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt would not deliver the drop, so dropEvent normally sees only drags
  // that passed the same test.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Copied out now and captured by value below, because the event and its data are gone by the
  // time the queued call runs.
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has ended: the span dialog or a message must not run inside the drag's loop.
  QMetaObject::invokeMethod(
      this, [this, path] { OpenPath(path); }, Qt::QueuedConnection);
}

}  // namespace fourier
