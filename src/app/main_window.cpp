#include "app/main_window.hpp"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QUndoCommand>

#include "app/error_box.hpp"

namespace fourier {
namespace {

// One action that changed the document: undone and redone by putting back the document
// before or after it, bit for bit, and redrawing.
class DocumentStep : public QUndoCommand {
 public:
  DocumentStep(TF_FFT* form, const QString& text, const Document& before, const Document& after)
      : QUndoCommand(text), form_(form), before_(before), after_(after) {}

  void undo() override {
    RunGuarded([this] { form_->Restore(before_); });
  }
  void redo() override {
    // Pushed once the action has been carried out: the first redo has nothing to do.
    if (done_) {
      done_ = false;
      return;
    }
    RunGuarded([this] { form_->Restore(after_); });
  }

 private:
  TF_FFT* form_;
  Document before_;
  Document after_;
  bool done_ = true;
};

// Every undo step keeps two documents of about 8 kB each.
constexpr int kUndoLimit = 200;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Transformacja Fouriera"));
  Form = new TF_FFT(this);
  setCentralWidget(Form);
  Steps = new QUndoStack(this);
  Steps->setUndoLimit(kUndoLimit);
  CreateMenus();

  connect(Form, &TF_FFT::stepDone, this, [this](const QString& text, const Document& before, const Document& after) {
    Steps->push(new DocumentStep(Form, text, before, after));
  });
  // Bound to the status bar itself: the focus leaves the chart while the window is being
  // destroyed, when the main window can no longer be asked for its status bar.
  QStatusBar* status = statusBar();
  status->setSizeGripEnabled(true);
  connect(Form, &TF_FFT::readoutChanged, status, [status](const QString& text) { status->showMessage(text); });

  // The lesson's client area, 634 x 496, between the menu bar and the status bar.
  move(38, 126);
  resize(Form->sizeHint().width(),
         Form->sizeHint().height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void MainWindow::CreateMenus() {
  // Mnemonics keep clear of the buttons' Alt+D, Alt+Z and Alt+S.
  MenuPlik = menuBar()->addMenu(QStringLiteral("&Plik"));
  ActionZakoncz = MenuPlik->addAction(QStringLiteral("Za&kończ"));
  // Desktops without a quit binding of their own (the key themes of some) still get Ctrl+Q.
  const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
  ActionZakoncz->setShortcuts(quit.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quit);
  ActionZakoncz->setMenuRole(QAction::QuitRole);
  connect(ActionZakoncz, &QAction::triggered, this, &QWidget::close);

  MenuEdycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
  ActionCofnij = MenuEdycja->addAction(QStringLiteral("&Cofnij"));
  ActionCofnij->setShortcut(QKeySequence::Undo);
  ActionPonow = MenuEdycja->addAction(QStringLiteral("&Ponów"));
  ActionPonow->setShortcut(QKeySequence::Redo);
  ActionCofnij->setEnabled(false);
  ActionPonow->setEnabled(false);
  connect(ActionCofnij, &QAction::triggered, this, &MainWindow::Undo);
  connect(ActionPonow, &QAction::triggered, this, &MainWindow::Redo);
  // The menu names the step an undo or a redo would take back or do again.
  connect(Steps, &QUndoStack::canUndoChanged, ActionCofnij, &QAction::setEnabled);
  connect(Steps, &QUndoStack::canRedoChanged, ActionPonow, &QAction::setEnabled);
  connect(Steps, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
    ActionCofnij->setText(text.isEmpty() ? QStringLiteral("&Cofnij") : QStringLiteral("&Cofnij %1").arg(text));
  });
  connect(Steps, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
    ActionPonow->setText(text.isEmpty() ? QStringLiteral("&Ponów") : QStringLiteral("&Ponów %1").arg(text));
  });

  MenuWidok = menuBar()->addMenu(QStringLiteral("&Widok"));
  auto* views = new QActionGroup(this);
  views->setExclusive(true);
  const auto addView = [&](const QString& text, ChartView view) {
    QAction* action = MenuWidok->addAction(text);
    action->setCheckable(true);
    action->setActionGroup(views);
    connect(action, &QAction::triggered, this, [this, view] { RunGuarded([this, view] { Form->SetView(view); }); });
    return action;
  };
  ActionAmplituda = addView(QStringLiteral("Widmo &amplitudowe"), ChartView::Amplitude);
  ActionFaza = addView(QStringLiteral("Widmo &fazowe"), ChartView::Phase);
  ActionDecybele = addView(QStringLiteral("Widmo w &decybelach"), ChartView::Decibel);
  ActionAmplituda->setChecked(true);
  ActionAmplituda->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
  ActionFaza->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
  ActionDecybele->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));

  MenuPomoc = menuBar()->addMenu(QStringLiteral("Pomo&c"));
  ActionOProgramie = MenuPomoc->addAction(QStringLiteral("&O programie"));
  ActionOProgramie->setMenuRole(QAction::AboutRole);
  connect(ActionOProgramie, &QAction::triggered, this,
          [this] { QMessageBox::about(this, QStringLiteral("O programie"), AboutText()); });
}

QString MainWindow::AboutText() {
  return QStringLiteral(
             "<h3>Fourier %1</h3>"
             "<p>Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, "
             "kliknij prążek, aby zmienić harmoniczną.</p>")
      .arg(QStringLiteral(FOURIER_VERSION));
}

void MainWindow::Undo() {
  // A gesture still open is a step of its own, taken back first.
  Form->EndStep();
  Steps->undo();
}

void MainWindow::Redo() {
  Form->EndStep();
  Steps->redo();
}

}  // namespace fourier
