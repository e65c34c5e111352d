#include "plot/spectrum_chart.hpp"

#include <cmath>

#include "platform/float_checks.hpp"
#include "platform/text.hpp"
#include "plot/chart_geometry.hpp"

namespace fourier {

ChartGeometry MeasureChart(PaintContext& ctx) {
  const TSampleArray& Spectrum = ctx.Form.Spectrum;
  for (Int32 i = 2; i <= ctx.BinCount; i += 1) {
    const long double re = Spectrum[Int32(2) * i - Int32(1)];
    const long double im = Spectrum[Int32(2) * i];
    ctx.Wave[i] = StoreDouble(std::sqrt(re * re + im * im));
  }

  ctx.PeakAmplitude = -1e30;
  for (Int32 i = 2; i <= ctx.BinCount; i += 1) {
    if (!(ctx.PeakAmplitude >= ctx.Wave[i])) ctx.PeakAmplitude = ctx.Wave[i];
  }
  if (ctx.Form.Zeroed || ctx.PeakAmplitude == 0) {
    ctx.AmplitudeScale = 0;
  } else {
    ctx.AmplitudeScale = StoreDouble(Divide(ctx.AreaHeight.value() * 0.35L, ctx.PeakAmplitude));
  }

  const ChartGeometry g = ComputeChartGeometry(ctx.AreaWidth, ctx.AreaHeight, ctx.BinCount);
  ctx.ChartBase = g.ChartBase;
  ctx.BarWidth = g.BarWidth;
  ctx.BarOrigin = g.BarOrigin;
  ctx.ChartTop = g.ChartTop;
  ctx.ChartRight = g.ChartRight;
  return g;
}

void DrawSpectrum(PaintContext& ctx) {
  Canvas& canvas = ctx.Surface;
  canvas.SetBrushColor(TColor::clWhite);
  MeasureChart(ctx);

  // The box, one bar width wider than the bars on both sides; its white fill erases the
  // previous chart.
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(ctx.BarOrigin + ctx.BarWidth, ctx.ChartTop, ctx.ChartRight + ctx.BarWidth, ctx.ChartBase);

  ctx.LastLabelRight = 0;
  // Labels are centred with this fixed half width, not with their own.
  ctx.HalfLabelWidth = canvas.TextWidth("00.0") / 2;
  canvas.SetPenColor(TColor::clOlive);

  for (Int32 i = 2; i <= ctx.BinCount; i += 1) {
    ctx.BarLeft = ctx.BarOrigin + ctx.BarWidth * i;
    canvas.SetBrushColor(TColor::clYellow);
    canvas.Rectangle(ctx.BarLeft, ctx.ChartBase, ctx.BarLeft + ctx.BarWidth,
                     ctx.ChartBase - Round(static_cast<long double>(ctx.AmplitudeScale) * ctx.Wave[i]));
    canvas.SetBrushColor(TColor::clWhite);  // background of the label that may follow

    if (ctx.BarLeft - ctx.HalfLabelWidth > ctx.LastLabelRight + 10) {
      ctx.BarLeft = ctx.BarLeft + ctx.BarWidth / 2;
      canvas.MoveTo(ctx.BarLeft, ctx.ChartBase);
      canvas.LineTo(ctx.BarLeft, ctx.ChartBase + 5);
      // The period of harmonic i - 1, in samples.
      ctx.LabelText = RealToText(StoreDouble(Divide(ctx.SampleCount.value(), (i - 1).value())), 4);
      canvas.TextOut(ctx.BarLeft - ctx.HalfLabelWidth, ctx.ChartBase + 10, ctx.LabelText);
      ctx.LastLabelRight = ctx.BarLeft + ctx.HalfLabelWidth;
    }
  }

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(ctx.ChartRight - 50, ctx.ChartBase - 15, "okres [s]");
}

}  // namespace fourier
