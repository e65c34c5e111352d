/*
 * Draws samples as a framed curve over a ticked time axis, and maps pixels back to sample numbers
 * and values. PlotSamples first draws the frame, then the axis from TimeAxisOf, then the curve
 * from CurveScaleOf. Both maps get their step from StepOf, so ticks and samples share one spacing.
 */
#include "plot/waveform_plot.hpp"

#include <cmath>

#include "dsp/signal_range.hpp"
#include "platform/float_checks.hpp"
#include "platform/plot_texts.hpp"
#include "platform/text.hpp"
#include "plot/caption.hpp"

namespace fourier {
namespace {

// Dividing by count + 1 leaves one step free at either end: a width of 100 with 9 samples gives a
// step of 10, so they lie at 10 to 90.
double StepOf(Int32 x1, Int32 x2, Int32 count) {
  return StoreDouble(Divide(Abs(x2 - x1).value(), (count + 1).value()));
}

}  // namespace

TimeAxis TimeAxisOf(Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count) {
  const double step = StepOf(x1, x2, count);
  return {x1, y1 >= y2 ? y1 : y2, step, count / 10};
}

TimeAxis::Tick TimeAxis::TickAt(Int32 k) const {
  Tick tick;
  // For k = 5 and Step 2 this adds 5.1 * 10 * 2 = 102 pixels, the place of sample 51, although the
  // label reads 50.
  tick.X = X1 + Round((k.value() + 0.1L) * 10 * Step);
  tick.Labelled = k.value() % 5 == 0;
  tick.Top = Bottom - (tick.Labelled ? 6 : 3);
  tick.Label = tick.Labelled ? Int32(10) * k : Int32(0);
  return tick;
}

CurveScale CurveScaleOf(Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, const TSampleArray& samples) {
  const Int32 height = Abs(y2 - y1);
  const auto [maximum, minimum] = ExtremesOf(samples, count);
  CurveScale curve;
  curve.Left = x1 >= x2 ? x2 : x1;
  curve.Step = StepOf(x1, x2, count);
  curve.Minimum = minimum;
  // With a height of 100 and samples from -1 to 1, 80 / 2 = 40 pixels per unit; the largest then
  // stands 80 above the baseline.
  curve.Scale = StoreDouble(Divide(height.value() * 0.8L, static_cast<long double>(maximum) - minimum));
  // The baseline lies a tenth of the frame's height above its lower edge.
  curve.Baseline = (y1 >= y2 ? y1 : y2) - Round(height.value() * 0.1L);
  return curve;
}

Int32 CurveScale::PixelX(Int32 i) const { return Left + Round(i.value() * static_cast<long double>(Step)); }

Int32 CurveScale::PixelY(double value) const {
  return Baseline - Round((static_cast<long double>(value) - Minimum) * Scale);
}

Int32 CurveScale::SampleAt(Int32 x, Int32 count) const {
  if (!(Step > 0)) return 0;
  const long double i = std::nearbyint((static_cast<long double>(x.value()) - Left.value()) / Step);
  // Tested before the cast, so a column far outside the frame cannot overflow the 32-bit result.
  if (!(i >= 1 && i <= count.value())) return 0;
  return static_cast<int32_t>(i);
}

double CurveScale::ValueAt(Int32 y) const {
  if (!(Scale > 0)) return Minimum;  // a frame without height shows every value on the baseline
  return static_cast<double>(Minimum + (static_cast<long double>(Baseline.value()) - y.value()) / Scale);
}

void PlotSamples(Canvas& canvas, Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, TSampleArray samples) {
  canvas.SetPenColor(TColor::clGray);
  canvas.Rectangle(x1, y1, x2, y2);

  const TimeAxis axis = TimeAxisOf(x1, y1, x2, y2, count);
  // A count of 0 still gives the tick at k = 0.
  for (Int32 k = 0; k <= axis.LastTick; k += 1) {
    const TimeAxis::Tick tick = axis.TickAt(k);
    if (tick.Labelled) {
      const std::string label = IntToText(tick.Label.value());
      canvas.TextOut(tick.X - canvas.TextWidth(label) / 2, axis.Bottom + 1, label);
    }
    canvas.MoveTo(tick.X, axis.Bottom);
    canvas.LineTo(tick.X, tick.Top);
  }
  canvas.TextOut(CaptionLeft(canvas, x2, PlotText::TimeAxis), axis.Bottom - 20, TextOf(PlotText::TimeAxis));

  canvas.SetPenColor(TColor::clRed);
  // Taken after the axis, so an error raised here leaves the frame and ticks drawn.
  const CurveScale curve = CurveScaleOf(x1, y1, x2, y2, count, samples);
  for (Int32 i = 1; i <= count; i += 1) {
    const Int32 px = curve.PixelX(i);
    const Int32 py = curve.PixelY(samples[i]);
    // The first sample only moves the pen; a line here would start from wherever the axis drawing
    // left it.
    if (i == 1) {
      canvas.MoveTo(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
}

}  // namespace fourier
