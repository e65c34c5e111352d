/*
 * Computes the marks and curves laid over the plots as plain coordinates, drawing nothing itself.
 * The functions that take a box size lay out its bands afresh, give an empty result when the bands
 * would be too small, and turn an exception from the scales into an empty result as well. AxesOf
 * gathers the ticks by view and adds the ghost through CurveOver; the window shape and the
 * unfinished period come from separate calls, and AxesOf leaves those fields empty.
 */
#include "plot/axis_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "dsp/harmonics.hpp"
#include "dsp/signal_range.hpp"
#include "plot/band_layout.hpp"
#include "plot/view_scales.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;
constexpr int kBins = 128;
constexpr int kTick = 4;  // pixels a tick reaches into its band

// A number as the plots write theirs: a dot, no more digits than it needs.
std::string Number(double value) {
  // Also catches negative zero, which "%.6g" would print as "-0".
  if (value == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Ticks on the band's left edge at round values of the curve's range.
void ValueTicks(const PixelRect& band, const TSampleArray& samples, std::vector<OverlayTick>& ticks) {
  const CurveScale curve =
      CurveScaleOf(band.Left, band.Top, band.Right, band.Bottom, kSamples, samples);
  const Extremes extremes = ExtremesOf(samples, kSamples);
  const int left = band.Left.value();
  for (const double value : NiceValues(extremes.minimum, extremes.maximum, 5)) {
    const int y = curve.PixelY(value).value();
    // Values on the band's frame rows or beyond get no tick.
    if (y <= band.Top.value() || y >= band.Bottom.value()) continue;
    ticks.push_back({left, y, left + kTick, y, Number(value), left + kTick + 2, y});
  }
}

// The chart's harmonic numbers below its period labels: 1, then every `step`-th harmonic where
// the labels keep apart.
void HarmonicTicks(const ChartGeometry& g, int digitWidth, std::vector<OverlayTick>& ticks) {
  const int barWidth = g.BarWidth.value();
  const int widest = 3 * digitWidth + 4;
  int step = 1;
  for (const int candidate : {1, 2, 5, 10, 20, 50, 127}) {
    // Set before the test, so 127 remains when no candidate is wide enough. With 6-pixel digits a
    // label needs 22 pixels; bars 5 wide give 5, 10, then 25, so the step is 5.
    step = candidate;
    if (candidate * barWidth >= widest) break;
  }
  const int y = g.ChartBase.value() + 22;  // under the period labels (ChartBase + 10, 11 px high)
  // The first stride is one shorter for steps above 2, which puts the rest on multiples: step 5
  // gives 1, 5, 10, 15, while step 2 gives 1, 3, 5.
  for (int h = 1; h < kBins; h += (h == 1 && step > 2 ? step - 1 : step)) {
    // Harmonic h stands in bar h + 1, so the last one, 127, is in bar 128.
    const int centre = BarLeftOf(g, h + 1).value() + barWidth / 2;
    const std::string label = std::to_string(h);
    ticks.push_back({centre, g.ChartBase.value() + 1, centre, g.ChartBase.value() + 3, label,
                     centre - static_cast<int>(label.size()) * digitWidth / 2, y});
  }
}

void PhaseTicks(const ChartGeometry& g, std::vector<OverlayTick>& ticks) {
  const PhaseScale scale = ScalePhase(g);
  const int left = BarLeftOf(g, 1).value();
  for (const int degrees : {-180, -90, 0, 90, 180}) {
    const int y = (scale.Middle - scale.Offset(degrees)).value();
    ticks.push_back({left, y, left + kTick, y, std::to_string(degrees) + "\u00b0", left + kTick + 2, y});
  }
}

void DecibelTicks(const ChartGeometry& g, const DecibelScale& scale, std::vector<OverlayTick>& ticks) {
  const int left = BarLeftOf(g, 1).value();
  for (const int level : {0, -20, -40}) {
    // Levels are relative to the peak: -20 dB is a tenth of its amplitude and -40 dB a hundredth,
    // so a peak of 50 puts the marks at 50, 5 and 0.5.
    const double amplitude = scale.Peak * std::pow(10.0, level / 20.0);
    const int y = (g.ChartBase - scale.BarHeight(amplitude)).value();
    ticks.push_back({left, y, left + kTick, y, std::to_string(level) + " dB", left + kTick + 2, y});
  }
}

}  // namespace

std::vector<OverlayPoint> CurveOver(int width, int height, const TSampleArray& signal, const TSampleArray& samples) {
  std::vector<OverlayPoint> curve;
  try {
    const BandLayout layout = LayOutBands(width, height);
    // The height limit also keeps the clamp below valid: at AreaHeight 60 the middle band runs
    // from row 32 to 36, but at 50 it would run from 30 to 30 and the clamp's bounds would be
    // reversed.
    if (layout.AreaHeight < 60 || layout.AreaWidth < 40) return {};
    const PixelRect middle = layout.MiddleBand();
    const CurveScale scale = CurveScaleOf(middle.Left, middle.Top, middle.Right, middle.Bottom, kSamples, signal);
    for (int i = 1; i <= kSamples; ++i) {
      // Far outside the band a value's row would not fit the coordinates: it stays at the edge.
      const long double offset = (static_cast<long double>(samples[i]) - scale.Minimum) * scale.Scale;
      // The negated comparison is also true for NaN, which then goes to the bottom edge since it
      // is not above 0.
      const int row = !(std::abs(offset) < 1e9L) ? (offset > 0 ? middle.Top.value() : middle.Bottom.value())
                                                 : scale.PixelY(samples[i]).value();
      const int y = std::clamp(row, middle.Top.value(), middle.Bottom.value() - 1);
      curve.push_back({scale.PixelX(i).value(), y});
    }
  } catch (const std::exception&) {
    return {};
  }
  return curve;
}

// A period of 64 leaves nothing over, 100 leaves 56, and one longer than 256 is unfinished from
// the start. Zero, negative, infinite and NaN periods give false.
bool LeavesUnfinishedPeriod(double period) {
  return period > 0 && std::isfinite(period) && std::fmod(static_cast<double>(kSamples), period) != 0;
}

std::vector<OverlayPoint> WindowShapeOf(int width, int height, WindowFunction window) {
  if (window == WindowFunction::Rectangular) return {};
  std::vector<OverlayPoint> shape;
  try {
    const BandLayout layout = LayOutBands(width, height);
    if (layout.AreaHeight < 60 || layout.AreaWidth < 40) return {};
    const PixelRect band = layout.MiddleBand();
    const TimeAxis axis = TimeAxisOf(band.Left, band.Top, band.Right, band.Bottom, kSamples);
    // The curve keeps inside the frame: a window value of 1 falls one row below Top, a value of 0
    // two rows above Bottom.
    const double top = band.Top.value() + 1;
    const double bottom = band.Bottom.value() - 2;
    for (int n = 0; n < kSamples; ++n) {
      // The window counts its samples from 0 and the curve from 1, hence n + 1 steps.
      const int x = band.Left.value() + static_cast<int>(std::lround((n + 1) * axis.Step));
      const int y = static_cast<int>(std::lround(bottom - WindowAt(window, n, kSamples) * (bottom - top)));
      shape.push_back({x, y});
    }
  } catch (const std::exception&) {
    return {};
  }
  return shape;
}

std::optional<OverlayRect> UnfinishedPeriodOf(int width, int height, double period) {
  if (!LeavesUnfinishedPeriod(period)) return std::nullopt;
  try {
    const BandLayout layout = LayOutBands(width, height);
    if (layout.AreaHeight < 60 || layout.AreaWidth < 40) return std::nullopt;
    const PixelRect band = layout.TopBand();
    const TimeAxis axis = TimeAxisOf(band.Left, band.Top, band.Right, band.Bottom, kSamples);
    // The last whole period ends after floor(256 / period) periods; sample i stands i steps in.
    const double end = std::floor(kSamples / period) * period;
    // For a period of 100, two whole periods end at 200 and the shading starts 200 steps in; for
    // 300, end is 0 and it starts at the band's left edge.
    const int left = band.Left.value() + static_cast<int>(std::lround(end * axis.Step));
    return OverlayRect{left, band.Top.value() + 1, band.Right.value() - 1, band.Bottom.value() - 1};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Rounds the rough spacing up to 1, 2, 5 or 10 times a power of ten and lists its multiples within
// the range. From -3 to 7 with most = 5, rough is 2 and so is the step, which gives -2, 0, 2, 4
// and 6. A reversed, NaN or infinite range gives no values.
std::vector<double> NiceValues(double low, double high, int most) {
  if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high)) return {};
  if (low == high) return {low};
  const double rough = (high - low) / most;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= rough) break;
  }
  std::vector<double> values;
  for (double k = std::ceil(low / step); k * step <= high && values.size() < 64; k += 1) {
    // Multiplying by k instead of adding up steps keeps rounding errors from piling up; the test
    // for 0 turns a negative zero into a plain one.
    values.push_back(k * step == 0 ? 0.0 : k * step);
  }
  return values;
}

AxisOverlay AxesOf(int width, int height, const TSampleArray& wave, const TSampleArray& signal,
                   const TSampleArray& spectrum, bool zeroed, ChartView view, const TSampleArray* ghost,
                   int digitWidth) {
  AxisOverlay overlay;
  try {
    const BandLayout layout = LayOutBands(width, height);
    if (layout.AreaHeight < 60 || layout.AreaWidth < 40) return {};
    ValueTicks(layout.TopBand(), wave, overlay.Ticks);
    const PixelRect middle = layout.MiddleBand();
    ValueTicks(middle, signal, overlay.Ticks);
    const ChartGeometry g = layout.Chart(kBins);
    HarmonicTicks(g, digitWidth, overlay.Ticks);
    if (view == ChartView::Phase) PhaseTicks(g, overlay.Ticks);
    if (view == ChartView::Decibel && !zeroed) {
      TSampleArray amplitudes;
      BarAmplitudes(spectrum, kBins, amplitudes);
      const double peak = PeakAmplitudeOf(amplitudes, kBins);
      // A silent spectrum has no peak to measure levels from, so it gets no decibel marks.
      if (peak > 0) DecibelTicks(g, ScaleDecibels(peak, layout.AreaHeight), overlay.Ticks);
    }
    // The earlier signal by the scale of the one shown, so the change is seen as it is.
    if (ghost != nullptr) overlay.Ghost = CurveOver(width, height, signal, *ghost);
  } catch (const std::exception&) {
    // Returning a fresh overlay drops ticks already gathered, so the caller never gets half a set
    // of axes.
    return {};  // a signal or box beyond the scales' arithmetic has no axes to read
  }
  return overlay;
}

}  // namespace fourier
