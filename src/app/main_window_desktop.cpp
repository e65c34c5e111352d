// The main window at home on a desktop: printing, full screen and the presentation, the
// manual, the place it opens at and what it remembers between runs.

#include <QDateTime>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "app/error_box.hpp"
#include "app/help_window.hpp"
#include "app/main_window.hpp"
#include "app/media_module.hpp"
#include "app/print_page.hpp"
#include "app/screen_fit.hpp"
#include "app/user_settings.hpp"

namespace fourier {
namespace {

// What a window manager adds around a window before the window is shown and its frame known:
// a title bar and thin edges, in logical pixels.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

}  // namespace

void MainWindow::CreateDesktopActions() {
  ActionDrukuj = new QAction(this);
  ActionDrukuj->setShortcut(QKeySequence::Print);  // Ctrl+P
  MenuPlik->insertAction(ActionZakoncz, ActionDrukuj);
  MenuPlik->insertSeparator(ActionZakoncz);
  connect(ActionDrukuj, &QAction::triggered, this, [this] {
    CheckMedia();
    Media* media = MediaModule();
    if (media == nullptr) return;  // the status bar says why
    media->AskToPrint(this, [this](QPrinter& printer) { RunGuarded([&] { PrintTo(printer); }); });
  });

  MenuWidok->addSeparator();
  ActionPelnyEkran = MenuWidok->addAction(QString());
  ActionPelnyEkran->setCheckable(true);
  ActionPelnyEkran->setShortcut(QKeySequence(Qt::Key_F11));
  connect(ActionPelnyEkran, &QAction::toggled, this, [this](bool full) {
    if (full) {
      showFullScreen();
    } else if (!ActionPrezentacja->isChecked()) {
      showNormal();
    }
  });
  ActionPrezentacja = MenuWidok->addAction(QString());
  ActionPrezentacja->setCheckable(true);
  connect(ActionPrezentacja, &QAction::toggled, this, [this](bool on) { SetPresentation(on); });

  ActionPodrecznik = new QAction(this);
  ActionPodrecznik->setShortcut(QKeySequence(Qt::Key_F1));
  MenuPomoc->insertAction(ActionOProgramie, ActionPodrecznik);
  connect(ActionPodrecznik, &QAction::triggered, this, [this] { ShowManual(); });
  RetranslateDesktop();
}

void MainWindow::RetranslateDesktop() {
  ActionDrukuj->setText(tr("D&rukuj..."));
  ActionPelnyEkran->setText(tr("Pełny &ekran"));
  ActionPrezentacja->setText(tr("&Prezentacja"));
  ActionPrezentacja->setStatusTip(
      tr("Obraz dwa razy większy, z grubszymi liniami i większymi napisami, na pełnym ekranie"));
  ActionPodrecznik->setText(tr("&Podręcznik"));
  ShowMediaAvailability();
}

bool MainWindow::PrintTo(QPrinter& printer) { return PrintTo(printer, QDateTime::currentDateTime()); }

bool MainWindow::PrintTo(QPrinter& printer, const QDateTime& when) {
  const Session& lesson = Form->Lesson();
  // The printer came from the module, which is loaded then (unless a test made the printer).
  Media* media = MediaModule();
  // As wide as the page, at the printer's resolution: drawn anew, not the screen's pixels.
  const QSize box = Form->Ramka->Box();
  const int width = media != nullptr ? media->PageWidth(printer) : 0;
  const QImage picture =
      RenderPicture(lesson.State(), lesson.Generator(), lesson.View(), lesson.Window(), box, PrintRatio(box, width));
  const QString caption = PrintCaption(lesson.Generator(), lesson.View(), when, QLocale());
  if (media == nullptr || picture.isNull() || !media->PrintPicture(printer, picture, caption)) {
    ReportMessage(tr("Nie można wydrukować obrazu."));
    return false;
  }
  return true;
}

void MainWindow::SetPresentation(bool on) {
  Form->SetZoom(on ? kPresentationZoom : 1);
  if (on) {
    showFullScreen();
  } else if (!ActionPelnyEkran->isChecked()) {
    showNormal();
  }
}

void MainWindow::ShowManual() {
  if (Help == nullptr) Help = new HelpWindow(this);
  Help->show();
  Help->raise();
  Help->activateWindow();
}

void MainWindow::KeepLeastSize() {
  // The least client area of the lesson's window. The main window's own layout adds the menu bar,
  // the status bar and the panels shown beside the lesson, and keeps the window no smaller than
  // all of them: a window narrower than its panels would lay the lesson out of its own sight.
  Form->setMinimumSize(Form->LeastSize());
  layout()->activate();
}

void MainWindow::FitToScreen() {
  KeepLeastSize();
  QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (on == nullptr) return;
  const QRect fitted = FittedGeometry(size(), minimumSize(), pos(), kFrameAllowance, on->availableGeometry());
  resize(fitted.size());
  move(fitted.topLeft() - QPoint(kFrameAllowance.left(), kFrameAllowance.top()));
}

bool MainWindow::TooLargeForItsScreen() const {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
  const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (on == nullptr) return false;
  const QSize room = on->availableGeometry().size();
  return width() > room.width() || height() > room.height();
}

void MainWindow::Restore() {
  KeepLeastSize();
  const QByteArray geometry = StoredGeometry();
  // Qt puts a window it restores back onto a screen, but at its old size, which may be larger
  // than this screen (a smaller one now, or anything in a settings file): that one is fitted as
  // a first start is. Maximised or full screen, the screen itself sizes it.
  if (geometry.isEmpty() || !restoreGeometry(geometry) || TooLargeForItsScreen()) FitToScreen();
  if (const std::optional<ChartView> view = StoredView()) {
    RunGuarded([&] { Form->Lesson().SetView(*view); });
    ShowView();
  }
  exportFolder_ = StoredExportFolder();
}

void MainWindow::Remember() { StoreGeometry(saveGeometry()); }

}  // namespace fourier
