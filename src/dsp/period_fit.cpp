#include "dsp/period_fit.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "dsp/period_signal.hpp"
#include "platform/sample_array.hpp"

namespace fourier {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The piece less its mean, under the Hann window.
std::vector<double> Windowed(std::span<const double> piece) {
  double mean = 0;
  for (const double x : piece) mean += x;
  mean /= static_cast<double>(piece.size());
  const auto n = static_cast<double>(piece.size());
  std::vector<double> windowed(piece.size());
  for (std::size_t j = 0; j < piece.size(); ++j) {
    const double w = 0.5 - 0.5 * std::cos(kTwoPi * (static_cast<double>(j) + 0.5) / n);
    windowed[j] = w * (piece[j] - mean);
  }
  return windowed;
}

// |sum_j x_j exp(-2 pi i f j)|: the strength of frequency f (cycles per sample) in the windowed
// piece. The factor turns by a rotation, renewed every 1024 samples against drift.
double Strength(const std::vector<double>& windowed, double f) {
  std::complex<double> sum = 0;
  std::complex<double> turn = 1;
  const std::complex<double> step = std::polar(1.0, -kTwoPi * f);
  for (std::size_t j = 0; j < windowed.size(); ++j) {
    if (j % 1024 == 0) turn = std::polar(1.0, -kTwoPi * f * static_cast<double>(j));
    sum += windowed[j] * turn;
    turn *= step;
  }
  return std::abs(sum);
}

// The tallest bar h = 1..127 of the span's own spectrum, or 0 when every bar is zero.
int StrongestHarmonic(std::span<const double> span) {
  TSampleArray signal;
  ResamplePeriod(span, signal);
  const Document document = DocumentOfSignal(signal);
  int strongest = 0;
  double tallest = 0;
  for (int h = 1; h < kPeriodSamples / 2; ++h) {
    const double amplitude = std::hypot(document.Spectrum[2 * h + 1], document.Spectrum[2 * h + 2]);
    if (amplitude > tallest) tallest = amplitude, strongest = h;
  }
  // The converter's float rounding on a constant or silent span is no component: anything
  // 80 dB below the span's peak is taken for it.
  double peak = 0;
  for (const double x : span) peak = std::max(peak, std::abs(x));
  return tallest > 1e-4 * peak * kPeriodSamples / 2 ? strongest : 0;
}

// The frequency of the peak of Strength within [low, high]: a grid, then golden sections.
double PeakFrequency(const std::vector<double>& windowed, double low, double high) {
  constexpr int kGrid = 64;
  double best = low;
  double bestStrength = -1;
  const double step = (high - low) / kGrid;
  for (int k = 0; k <= kGrid; ++k) {
    const double f = low + k * step;
    const double s = Strength(windowed, f);
    if (s > bestStrength) bestStrength = s, best = f;
  }
  double a = std::max(low, best - step);
  double b = std::min(high, best + step);
  const double g = (std::sqrt(5.0) - 1) / 2;
  for (int k = 0; k < 60 && b - a > 1e-12 * b; ++k) {
    const double c = b - g * (b - a);
    const double d = a + g * (b - a);
    if (Strength(windowed, c) > Strength(windowed, d)) {
      b = d;
    } else {
      a = c;
    }
  }
  return (a + b) / 2;
}

}  // namespace

std::optional<PeriodFit> FitToPeriods(std::span<const double> recording, int64_t start, int64_t length) {
  const auto total = static_cast<int64_t>(recording.size());
  if (length < 2 || start < 0 || start + length > total) return std::nullopt;
  length = std::min(length, kMaxPeriodSamples);
  const int h = StrongestHarmonic(recording.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
  if (h == 0) return std::nullopt;
  const double coarse = h / static_cast<double>(length);

  // At least 32 periods around the span, so the window's own spread is small beside the
  // distance to the component's mirror image at -f.
  const int64_t wanted = std::max<int64_t>(length, static_cast<int64_t>(std::ceil(32 / coarse)));
  const int64_t size = std::min({wanted, total, 4 * kMaxPeriodSamples});
  const int64_t first = std::clamp<int64_t>(start + length / 2 - size / 2, 0, total - size);
  const std::span<const double> piece = recording.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(size));
  // The bar's frequency is within a bar's width of the component's.
  const double bar = 1 / static_cast<double>(length);
  const double f = PeakFrequency(Windowed(piece), std::max(coarse - 1.5 * bar, 0.25 * bar), std::min(coarse + 1.5 * bar, 0.5));

  PeriodFit fit;
  fit.Period = 1 / f;
  fit.Periods = std::max(1, static_cast<int>(std::lround(static_cast<double>(length) / fit.Period)));
  const int64_t limit = std::min(total, kMaxPeriodSamples);
  while (fit.Periods > 1 && std::llround(fit.Periods * fit.Period) > limit) --fit.Periods;
  fit.Length = std::llround(fit.Periods * fit.Period);
  if (fit.Length > limit || fit.Length < 1) return std::nullopt;
  fit.Start = std::min(start, total - fit.Length);
  return fit;
}

}  // namespace fourier
