/*
 * Works out the parts a key press gives one harmonic, reading the stored Spectrum and changing
 * nothing. A step takes the harmonic's amplitude and the peak over the harmonics, then turns the
 * phase or scales both parts. An empty result means there is no change to request.
 */
#include "pass/harmonic_steps.hpp"

#include <cmath>
#include <numbers>

#include "platform/float_checks.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier {
namespace {

double PeakOf(const TSampleArray& spectrum) {
  double peak = 0;
  for (int h = 1; h <= kHarmonicCount; ++h) peak = std::max(peak, HarmonicAmplitude(spectrum, h));
  return peak;
}

}  // namespace

std::optional<HarmonicParts> StepHarmonic(const Document& document, int h, int steps, ChartView view) {
  if (document.Zeroed || steps == 0) return std::nullopt;
  const TSampleArray& spectrum = document.Spectrum;
  const double amplitude = HarmonicAmplitude(spectrum, h);
  const double peak = PeakOf(spectrum);
  if (peak == 0) return std::nullopt;

  if (view == ChartView::Phase) {
    if (!(amplitude > peak * kLeastPhasedAmplitude)) return std::nullopt;
    double degrees = HarmonicPhase(spectrum, h) * 180 / std::numbers::pi + 5.0 * steps;
    // Past a half turn the angle comes back from the other side: 178 + 5 = 183 becomes -177.
    degrees = std::remainder(degrees, 360.0);  // -180..180
    return PartsOf(amplitude, degrees * std::numbers::pi / 180);
  }

  // No factor can lift a zero, so the start level comes from the peak, nonzero by here.
  if (amplitude == 0) {
    if (steps < 0) return std::nullopt;
    return HarmonicParts{peak * 1e-3L, 0.0L};  // -60 dB
  }
  const long double factor = std::pow(10.0L, steps / 20.0L);
  // One real factor on both parts keeps their ratio and sign, hence the phase; h = 127 reads
  // elements 255 and 256.
  const HarmonicParts parts{factor * spectrum[2 * h + 1], factor * spectrum[2 * h + 2]};
  // EOverflow before anything is asked of the pass: for each part, and for the amplitude,
  // which two parts that fit can still exceed.
  StoreDouble(parts.re);
  StoreDouble(parts.im);
  StoreDouble(std::sqrt(parts.re * parts.re + parts.im * parts.im));
  return parts;
}

std::optional<HarmonicParts> RemoveHarmonic(const Document& document, int h) {
  if (document.Zeroed || HarmonicAmplitude(document.Spectrum, h) == 0) return std::nullopt;
  return HarmonicParts{0.0L, 0.0L};
}

}  // namespace fourier
