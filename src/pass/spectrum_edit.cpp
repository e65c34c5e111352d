#include "pass/spectrum_edit.hpp"

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "dsp/signal_range.hpp"
#include "pass/pass_steps.hpp"

namespace fourier {

void EditSpectrum(PaintContext& ctx) {
  FormState& form = ctx.Form;
  Canvas& canvas = ctx.Surface;

  // The figures of the chart on screen, which the last redraw drew from the same Spectrum.
  const SpectrumChart chart = MeasureChart(ctx);
  const ChartGeometry& g = chart.Geometry;
  const Int32 i = BarAt(g, ctx.BinCount, form.ClickX, form.ClickY);
  if (i == 0) return;
  ctx.BarLeft = BarLeftOf(g, i);

  // Clear the bar's column and stand a provisional bar at the clicked height in it. The
  // chart redrawn below covers it within the same pass, so the picture shown never has it.
  canvas.SetPenColor(TColor::clWhite);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(ctx.BarLeft, g.ChartBase, ctx.BarLeft + g.BarWidth, g.ChartTop + 1);
  canvas.SetPenColor(TColor::clRed);
  canvas.SetBrushColor(TColor::clYellow);
  const Int32 top = form.ClickY < g.ChartTop ? g.ChartTop : form.ClickY;
  canvas.Rectangle(ctx.BarLeft, g.ChartBase, ctx.BarLeft + g.BarWidth, top);

  // The full clicked height counts, also above the box.
  ScaleHarmonic(form.Spectrum, i - 1, chart.Scale.RatioToHeight(g.ChartBase - form.ClickY, ctx.Wave[i]));

  form.Signal = form.Spectrum;
  RealFFT(form.Signal, ctx.BinCount.value(), -1);

  RedrawChart(ctx);  // its box paints over the provisional bar

  RescaleToPeakToPeak(form.Signal, ctx.SampleCount, 5.0L);
  canvas.SetBrushColor(TColor::clWhite);
  PlotMiddleBand(ctx);
}

}  // namespace fourier
