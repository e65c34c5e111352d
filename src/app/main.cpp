// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>
#include <memory>

#include "app/display_guard.hpp"
#include "app/main_window.hpp"

int main(int argc, char* argv[]) {
  auto guard = std::make_unique<fourier::DisplayGuard>();
  QApplication application(argc, argv);
  guard.reset();

  fourier::MainWindow window;  // the one window, for as long as the program runs
  window.show();
  return application.exec();
}
