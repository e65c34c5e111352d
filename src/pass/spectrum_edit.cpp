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

  // The chart redrawn below covers the provisional bar within the same pass, and a refused
  // edit redraws the whole box, so the picture shown never has it.
  DrawProvisionalBar(canvas, g, i, form.ClickY);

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
