/*
 * Derives one pixels-per-unit factor from the peak, which then turns amplitudes into heights and
 * heights into factors.
 */
#include "plot/chart_scale.hpp"

#include "platform/float_checks.hpp"

namespace fourier {

ChartScale ScaleChart(double peak, Int32 AreaHeight, bool flat) {
  if (flat || peak == 0) return {peak, 0};
  // For a height of 200 and a peak of 2: 70 / 2 = 35 pixels per unit.
  return {peak, StoreDouble(Divide(AreaHeight.value() * 0.35L, peak))};
}

Rounded ChartScale::BarHeight(double amplitude) const {
  return Round(static_cast<long double>(AmplitudeScale) * amplitude);
}

double ChartScale::RatioToHeight(Int32 pixels, double amplitude) const {
  return StoreDouble(Divide(pixels.value(), static_cast<long double>(AmplitudeScale) * amplitude + 1e-30L));
}

}  // namespace fourier
