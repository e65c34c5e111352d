/*
 * Converts phases and levels to pixel offsets for drawing and inverts the same formulas for
 * clicks. Rounding to whole pixels makes the way back approximate.
 */
#include "plot/view_scales.hpp"

#include <algorithm>
#include <cmath>

namespace fourier {

PhaseScale ScalePhase(const ChartGeometry& g) {
  const Int32 height = g.ChartBase - g.ChartTop;
  // The lower bound of 1 keeps PhaseAt's divisor above zero in a very low box.
  return {g.ChartTop + height / 2, std::max(1.0, height.value() / 2.0 - 1)};
}

Rounded PhaseScale::Offset(double degrees) const { return Round(degrees / 180.0 * HalfHeight); }

double PhaseScale::PhaseAt(Int32 y) const {
  return std::clamp((Middle - y).value() / HalfHeight * 180.0, -180.0, 180.0);
}

DecibelScale ScaleDecibels(double peak, Int32 AreaHeight) { return {peak, AreaHeight.value() * 0.35}; }

Rounded DecibelScale::BarHeight(double amplitude) const {
  if (!(amplitude > 0) || !(Peak > 0)) return Rounded{0};
  const double decibels = 20 * std::log10(amplitude / Peak);
  // A tenth of the peak is -20 dB: with FullHeight 70, 70 * (1 - 20 / 60) rounds to 47.
  return Round(std::max(0.0, FullHeight * (1 + decibels / kRange)));
}

double DecibelScale::AmplitudeAt(Int32 pixels) const {
  if (pixels <= 0 || !(FullHeight > 0)) return 0;
  const double decibels = (pixels.value() / FullHeight - 1) * kRange;
  return Peak * std::pow(10.0, decibels / 20);
}

}  // namespace fourier
