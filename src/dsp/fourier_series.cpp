/*
 * Works out a signed sine coefficient first, then folds its sign into the phase.
 */
#include "dsp/fourier_series.hpp"

#include <numbers>

namespace fourier {

SeriesTerm TermOf(Series series, int k) {
  constexpr double kPi = std::numbers::pi;
  const bool odd = k % 2 == 1;
  double coefficient = 0;  // of sin(k w t)
  switch (series) {
    case Series::Square: coefficient = odd ? 4 / (kPi * k) : 0; break;
    case Series::Sawtooth: coefficient = (odd ? 2 : -2) / (kPi * k); break;
    // k / 2 truncates, so k = 1, 3, 5 give 0, 1, 2 and the signs +, -, +.
    case Series::Triangle: coefficient = odd ? ((k / 2) % 2 == 0 ? 8 : -8) / (kPi * kPi * k * k) : 0; break;
  }
  if (coefficient == 0) return {};
  return {coefficient > 0 ? coefficient : -coefficient, coefficient > 0 ? -kPi / 2 : kPi / 2};
}

}  // namespace fourier
