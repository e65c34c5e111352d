#include "pass/pass_steps.hpp"

#include <array>
#include <numbers>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

constexpr double kPi = std::numbers::pi;

void Plot(PaintContext& ctx, const PixelRect& band, const TSampleArray& samples) {
  PlotSamples(ctx.Surface, band.Left, band.Top, band.Right, band.Bottom, ctx.SampleCount, samples);
}

}  // namespace

void SetUpCanvas(Canvas& canvas) {
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.SetFontSize(8);
  canvas.SetFontColor(TColor::clBlack);
  canvas.SetFontName("Arial");
  canvas.SetFontStyle(TFontStyle::fsRegular);
}

void FillWave(PaintContext& ctx) {
  const GeneratorValues v = GenerateWaveform(ctx.Controls, ctx.SampleCount, ctx.Wave);
  ctx.Period = v.Period;
  ctx.AngularStep = v.AngularStep;
  ctx.HalfPeriod = v.HalfPeriod;
  ctx.PhaseCounter = v.PhaseCounter;
}

const TSampleArray& ChartSpectrum(PaintContext& ctx) {
  if (ctx.Window == WindowFunction::Rectangular || ctx.Form.Zeroed) return ctx.Form.Spectrum;
  // Worked out again at every call: a pass may have changed the signal since the last one. The
  // mean is taken away first: the chart shows no mean, and through a window it would leak into
  // the lowest harmonics.
  const int count = ctx.SampleCount.value();
  double mean = 0;
  for (int i = 1; i <= count; ++i) mean += ctx.Form.Signal[i];
  mean /= count;
  ctx.Windowed = ctx.Form.Signal;
  for (int i = 1; i <= count; ++i) ctx.Windowed[i] = ctx.Windowed[i] - mean;
  ApplyWindow(ctx.Window, ctx.Windowed, count);
  RealFFT(ctx.Windowed, ctx.BinCount.value(), +1);
  return ctx.Windowed;
}

void PlotTopBand(PaintContext& ctx) { Plot(ctx, ctx.Layout.TopBand(), ctx.Wave); }

void PlotMiddleBand(PaintContext& ctx) { Plot(ctx, ctx.Layout.MiddleBand(), ctx.Form.Signal); }

SpectrumChart MeasureChart(PaintContext& ctx) {
  SpectrumChart chart;
  chart.BinCount = ctx.BinCount;
  if (ctx.Form.Zeroed) {
    // Spectrum holds the signal untransformed (ones after "Zeruj"): no harmonic to show in any
    // view, as the readout reads none, rather than the phase and level of those samples.
    for (Int32 i = 2; i <= ctx.BinCount; i += 1) ctx.Wave[i] = 0;
  } else {
    BarAmplitudes(ChartSpectrum(ctx), ctx.BinCount, ctx.Wave);
  }
  chart.Scale = ScaleChart(PeakAmplitudeOf(ctx.Wave, ctx.BinCount), ctx.Layout.AreaHeight, /*flat=*/ctx.Form.Zeroed);
  ctx.PeakAmplitude = chart.Scale.PeakAmplitude;
  ctx.AmplitudeScale = chart.Scale.AmplitudeScale;

  const ChartGeometry& g = chart.Geometry = ctx.Layout.Chart(ctx.BinCount);
  ctx.ChartBase = g.ChartBase;
  ctx.BarWidth = g.BarWidth;
  ctx.BarOrigin = g.BarOrigin;
  ctx.ChartTop = g.ChartTop;
  ctx.ChartRight = g.ChartRight;
  return chart;
}

namespace {

void PlaceLabels(PaintContext& ctx, SpectrumChart& chart) {
  ctx.HalfLabelWidth = HalfLabelWidthOn(ctx.Surface);
  chart.Labels = PlaceChartLabels(chart.Geometry, ctx.BinCount, ctx.SampleCount, ctx.HalfLabelWidth);
  ctx.LastLabelRight = chart.Labels.LastLabelRight;
  if (chart.Labels.Count > 0) ctx.LabelText = RealToText(chart.Labels.end()[-1].Period, 4);
}

}  // namespace

std::optional<ShownChart> MeasureShownChart(const PaintContext& ctx, const Document& shown) {
  FormState was;
  static_cast<Document&>(was) = shown;
  PaintContext measure{was, ctx.Surface, ctx.Controls, ctx.Layout, ctx.View, ctx.Window};
  measure.SampleCount = ctx.SampleCount;
  measure.BinCount = ctx.BinCount;
  try {
    SpectrumChart chart = MeasureChart(measure);
    return ShownChart{chart, measure.Wave};
  } catch (const EFourierError&) {
    return std::nullopt;
  }
}

void RedrawChangedBars(PaintContext& ctx, const std::optional<ShownChart>& shown, Int32 edited) {
  // The other views draw more in the box than bars (a middle line, a caption at the top).
  if (!shown || ctx.View != ChartView::Amplitude || ctx.BinCount > Int32(128)) return RedrawChart(ctx);
  SpectrumChart chart = MeasureChart(ctx);
  PlaceLabels(ctx, chart);
  const ChartGeometry& g = chart.Geometry;
  const CaptionArea caption = PeriodCaption(ctx.Surface, g);
  // What changes in each column, worked out before anything is drawn: the whole chart is
  // drawn instead where the caption blends into a change (it would blend twice) or a bar
  // leaves the box.
  struct Change {
    Int32 bar, was, now;
  };
  std::array<Change, 128> changes;
  int count = 0;
  bool underCaption = false;
  const Int32 tallest = g.ChartBase - g.ChartTop - Int32(1);
  for (Int32 i = 2; i <= ctx.BinCount; i += 1) {
    const int64_t was = shown->Chart.Scale.BarHeight(shown->Bars[i]).value;
    const int64_t now = chart.Scale.BarHeight(ctx.Wave[i]).value;
    if (i != edited && was == now) continue;
    const Int32 left = BarLeftOf(g, i);
    const bool whole = i == edited;  // a provisional bar may stand anywhere in its column
    if (was < 0 || now < 0 || was > tallest.value() || now > tallest.value()) return RedrawChart(ctx);
    if (caption.Meets(left, left + g.BarWidth, whole ? g.ChartTop : g.ChartBase - Int32(std::max(was, now)),
                      g.ChartBase)) {
      underCaption = true;
    }
    changes[static_cast<std::size_t>(count++)] = {i, whole ? Int32(-1) : Int32(was), Int32(now)};
  }
  for (int k = 0; k < count; ++k) {
    const Change& c = changes[static_cast<std::size_t>(k)];
    if (c.was < 0) {
      DrawBarColumn(ctx.Surface, chart, c.bar, ctx.Wave);
    } else {
      DrawBarChange(ctx.Surface, g, c.bar, c.was, c.now);
    }
  }
  // The caption blends into what lies under it: where that changed, its area is drawn anew,
  // the caption last, as the whole chart draws it.
  if (underCaption && !DrawCaptionArea(ctx.Surface, chart, ctx.Wave, caption)) return RedrawChart(ctx);
  ctx.Surface.SetPenColor(TColor::clOlive);  // as the whole chart leaves them
  ctx.Surface.SetBrushStyle(TBrushStyle::bsClear);
}

void RedrawChart(PaintContext& ctx) {
  SpectrumChart chart = MeasureChart(ctx);
  PlaceLabels(ctx, chart);

  switch (ctx.View) {
    case ChartView::Amplitude: DrawSpectrum(ctx.Surface, chart, ctx.Wave); break;
    case ChartView::Phase: {
      TSampleArray degrees;
      const TSampleArray& spectrum = ChartSpectrum(ctx);
      for (Int32 i = 2; i <= ctx.BinCount; i += 1) degrees[i] = HarmonicPhase(spectrum, i - 1) * 180 / kPi;
      DrawPhaseChart(ctx.Surface, chart, ScalePhase(chart.Geometry), degrees, ctx.Wave);
      break;
    }
    case ChartView::Decibel:
      DrawDecibelChart(ctx.Surface, chart, ScaleDecibels(chart.Scale.PeakAmplitude, ctx.Layout.AreaHeight), ctx.Wave);
      break;
  }
}

}  // namespace fourier
