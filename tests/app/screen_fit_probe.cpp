// Opens the program's main window as the program does (nothing remembered, fitted to the
// screen) on whatever screen Qt is given, and prints where it stands, in the screen's logical
// pixels, one "name x y width height" a line: the screen's available area, the window's frame,
// the chart and the status bar. Run by the screen fit test with a screen and a scale of its own.

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/app_identity.hpp"
#include "app/main_window.hpp"

namespace {

void Print(const char* name, const QRect& r) {
  std::printf("%s %d %d %d %d\n", name, r.x(), r.y(), r.width(), r.height());
}

QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir settings;  // a first run: nothing remembered
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  fourier::SetApplicationIdentity();
  QApplication application(argc, argv);
  fourier::MainWindow window;
  window.Restore();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  for (int n = 0; n < 5; ++n) QApplication::processEvents();
  Print("available", window.screen()->availableGeometry());
  Print("frame", window.frameGeometry());
  Print("chart", OnScreen(window.Form->Ramka));
  Print("panel", OnScreen(window.Form->Panel1));
  Print("status", OnScreen(window.statusBar()));
  std::fflush(stdout);
  return 0;
}
