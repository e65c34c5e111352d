/*
 * Finds the extremes, turns their distance into one factor and multiplies samples[1..count] by it.
 */
#include "dsp/signal_range.hpp"

#include <cmath>
#include <limits>

#include "platform/float_checks.hpp"

namespace fourier {

Extremes ExtremesOf(const TSampleArray& samples, Int32 count) {
  Extremes e{-1e30, 1e30};
  for (Int32 i = 1; i <= count; i += 1) {
    if (!(e.maximum >= samples[i])) e.maximum = samples[i];
    if (e.minimum > samples[i]) e.minimum = samples[i];
  }
  if (e.maximum == e.minimum) {
    e.maximum = StoreDouble(e.minimum + 1.0L);
    // Beyond 2^53 adding 1 rounds back to the same double: take the next one instead.
    if (e.maximum == e.minimum) e.maximum = std::nextafter(e.minimum, std::numeric_limits<double>::infinity());
  }
  return e;
}

double PeakToPeakFactor(const TSampleArray& samples, Int32 count, long double range) {
  const auto [maximum, minimum] = ExtremesOf(samples, count);
  // Widened before subtracting: 1.5e308 and -1.5e308 lie 3e308 apart, more than a double holds.
  return StoreDouble(Divide(range, static_cast<long double>(maximum) - minimum));
}

void RescaleToPeakToPeak(TSampleArray& samples, Int32 count, long double range) {
  // Taken before the loop overwrites the samples it is measured from; an EOverflow here leaves
  // them untouched, one inside the loop leaves the earlier elements already scaled.
  const double factor = PeakToPeakFactor(samples, count, range);
  for (Int32 j = 1; j <= count; j += 1) {
    samples[j] = StoreDouble(static_cast<long double>(factor) * samples[j]);
  }
}

}  // namespace fourier
