/*
 * Weights a record in place by a window computed afresh for each sample, so a second call tapers
 * the samples again.
 */
#include "dsp/window_function.hpp"

#include <cmath>
#include <numbers>

namespace fourier {

double WindowAt(WindowFunction window, int n, int count) {
  if (window == WindowFunction::Rectangular || count < 2) return 1.0;
  // Runs from 0 to a full turn at n = count - 1, so Hann is 0 at both ends; the early return keeps
  // the divisor nonzero.
  const double turn = 2 * std::numbers::pi * n / (count - 1);
  switch (window) {
    case WindowFunction::Hann: return 0.5 - 0.5 * std::cos(turn);
    case WindowFunction::Hamming: return 0.54 - 0.46 * std::cos(turn);
    case WindowFunction::Blackman: return 0.42 - 0.5 * std::cos(turn) + 0.08 * std::cos(2 * turn);
    case WindowFunction::Rectangular: break;
  }
  return 1.0;
}

void ApplyWindow(WindowFunction window, TSampleArray& samples, int count) {
  if (window == WindowFunction::Rectangular) return;
  for (int i = 1; i <= count; ++i) samples[i] = samples[i] * WindowAt(window, i - 1, count);
}

}  // namespace fourier
