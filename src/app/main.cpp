// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>

#include "app/tf_fft.hpp"

// The one window, valid in every handler once the program runs.
fourier::TF_FFT* F_FFT = nullptr;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  fourier::TF_FFT window;
  F_FFT = &window;
  window.show();
  return application.exec();
}
