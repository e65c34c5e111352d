#include "dsp/spectrum_edit.hpp"

#include "dsp/fft.hpp"
#include "platform/float_checks.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

// Scales Signal[1..count] so that its peak-to-peak range becomes 5, without an offset.
void RescaleToPeakToPeak5(TSampleArray& Signal, Int32 count) {
  const auto [maximum, minimum] = ExtremesOf(Signal, count);
  const double factor = StoreDouble(Divide(5.0L, static_cast<long double>(maximum) - minimum));
  for (Int32 j = 1; j <= count; j += 1) {
    Signal[j] = StoreDouble(static_cast<long double>(factor) * Signal[j]);
  }
}

}  // namespace

void EditSpectrum(PaintContext& ctx) {
  FormState& form = ctx.Form;
  Canvas& canvas = ctx.Surface;

  // The figures of the chart on screen, which the last redraw drew from the same Spectrum.
  const ChartGeometry g = MeasureChart(ctx);
  const Int32 i = BarAt(g, ctx.BinCount, form.ClickX, form.ClickY);
  if (i == 0) return;
  ctx.BarLeft = BarLeftOf(g, i);

  // Erase the bar's column and show the clicked height at once, before the slower rebuild.
  canvas.SetPenColor(TColor::clWhite);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(ctx.BarLeft, ctx.ChartBase, ctx.BarLeft + ctx.BarWidth, ctx.ChartTop + 1);
  canvas.SetPenColor(TColor::clRed);
  canvas.SetBrushColor(TColor::clYellow);
  const Int32 top = form.ClickY < ctx.ChartTop ? ctx.ChartTop : form.ClickY;
  canvas.Rectangle(ctx.BarLeft, ctx.ChartBase, ctx.BarLeft + ctx.BarWidth, top);

  // The full clicked height counts, also above the box; 1e-30 keeps the divisor of a zero
  // harmonic positive, so it stays zero.
  const long double ratio = Divide((ctx.ChartBase - form.ClickY).value(),
                                   static_cast<long double>(ctx.AmplitudeScale) * ctx.Wave[i] + 1e-30L);
  const Int32 re = Int32(2) * i - Int32(1);
  const Int32 im = Int32(2) * i;
  form.Spectrum[re] = StoreDouble(ratio * form.Spectrum[re]);
  form.Spectrum[im] = StoreDouble(ratio * form.Spectrum[im]);

  form.Signal = form.Spectrum;
  RealFFT(form.Signal, ctx.BinCount.value(), -1);

  DrawSpectrum(ctx);  // its box paints over the provisional bar

  RescaleToPeakToPeak5(form.Signal, ctx.SampleCount);
  canvas.SetBrushColor(TColor::clWhite);
  PlotSamples(canvas, 10, Round(ctx.AreaHeight.value() * 0.2L) + 20, ctx.AreaWidth + 10,
              Fit32(Round(ctx.AreaHeight.value() * 0.6L)), ctx.SampleCount, form.Signal);
}

}  // namespace fourier
