// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>
#include <memory>

#include "app/display_guard.hpp"
#include "app/tf_fft.hpp"

int main(int argc, char* argv[]) {
  auto guard = std::make_unique<fourier::DisplayGuard>();
  QApplication application(argc, argv);
  guard.reset();

  fourier::TF_FFT F_FFT;  // the one window, for as long as the program runs
  F_FFT.show();
  return application.exec();
}
