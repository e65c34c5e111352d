// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>

#include "app/tf_fft.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  fourier::TF_FFT F_FFT;  // the one window, for as long as the program runs
  F_FFT.show();
  return application.exec();
}
