#include "pass/spectrum_edit.hpp"

#include <algorithm>
#include <numbers>

#include "dsp/exact_spectrum.hpp"
#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "dsp/signal_range.hpp"
#include "pass/pass_steps.hpp"
#include "platform/errors.hpp"
#include "platform/float_checks.hpp"
#include "plot/chart_scale.hpp"
#include "plot/view_scales.hpp"

namespace fourier {

namespace {

// Refuses, before anything is drawn, harmonics left so small that the rebuild has no figures
// for them: the chart's scale (AreaHeight x 0.35 pixels per peak amplitude) or the factor that
// brings the rebuilt Signal to its range of 5 does not fit a double. Each is the inverse of
// what the harmonics amount to, so its overflow means that they are too small, not too large:
// EHarmonicTooSmall. An amplitude too large for a double stays an EOverflow.
// `rescales`: the rebuilt Signal is then brought to its range (not while the scale is kept).
void RefuseTooSmall(const PaintContext& ctx, bool rescales) {
  const FormState& form = ctx.Form;
  TSampleArray amplitudes;
  BarAmplitudes(form.Spectrum, ctx.BinCount, amplitudes);
  try {
    ScaleChart(PeakAmplitudeOf(amplitudes, ctx.BinCount), ctx.Layout.AreaHeight, form.Zeroed);
    if (rescales) PeakToPeakFactor(form.Signal, ctx.SampleCount, 5.0L);
  } catch (const EOverflow&) {
    throw EHarmonicTooSmall();
  }
}

// Spectrum changed: Signal is rebuilt from it by the inverse transform, the chart redrawn over
// `shown` (bar `edited` at least), Signal rescaled to a peak-to-peak range of 5 and replotted.
void RebuildFromSpectrum(PaintContext& ctx, const std::optional<ShownChart>& shown, Int32 edited) {
  FormState& form = ctx.Form;
  if (form.KeepScale) {
    RebuildSignalExactly(form);
    RefuseTooSmall(ctx, /*rescales=*/false);
    RedrawChangedBars(ctx, shown, edited);
  } else {
    form.Signal = form.Spectrum;
    RealFFT(form.Signal, ctx.BinCount.value(), -1);
    RefuseTooSmall(ctx, /*rescales=*/true);
    RedrawChangedBars(ctx, shown, edited);  // over the provisional bar too
    RescaleToPeakToPeak(form.Signal, ctx.SampleCount, 5.0L);
  }
  ctx.Surface.SetBrushColor(TColor::clWhite);
  PlotMiddleBand(ctx);
}

}  // namespace

bool SetClickedHarmonic(PaintContext& ctx, const SpectrumChart& chart, Int32 i) {
  FormState& form = ctx.Form;
  const ChartGeometry& g = chart.Geometry;
  const Int32 h = i - 1;
  switch (ctx.View) {
    case ChartView::Amplitude:
      // The chart redrawn after the edit covers the provisional bar within the same pass, and a
      // refused edit redraws the whole box, so the picture shown never has it.
      DrawProvisionalBar(ctx.Surface, g, i, form.ClickY);
      // The full clicked height counts, also above the box.
      ScaleHarmonic(form.Spectrum, h, chart.Scale.RatioToHeight(g.ChartBase - form.ClickY, ctx.Wave[i]));
      return true;
    case ChartView::Phase: {
      // The amplitude stays; a harmonic without a phase to show has none to set.
      if (!(ctx.Wave[i] > chart.Scale.PeakAmplitude * kLeastPhasedAmplitude)) return false;
      const double phase = ScalePhase(g).PhaseAt(form.ClickY) * std::numbers::pi / 180;
      const HarmonicParts parts = PartsOf(HarmonicAmplitude(form.Spectrum, h), phase);
      SetHarmonic(form.Spectrum, h, parts.re, parts.im);
      return true;
    }
    case ChartView::Decibel: {
      // The phase stays; a harmonic of amplitude 0 stays 0, and the baseline removes one.
      const double amplitude = ctx.Wave[i];
      // Levels run on up to the box's top, a few dB above the peak: a click higher up, in the
      // bands above, would ask for a hundred dB more and bury every other harmonic.
      const Int32 pixels = std::min(g.ChartBase - form.ClickY, g.ChartBase - g.ChartTop);
      const double wanted = ScaleDecibels(chart.Scale.PeakAmplitude, ctx.Layout.AreaHeight).AmplitudeAt(pixels);
      ScaleHarmonic(form.Spectrum, h, amplitude > 0 ? StoreDouble(Divide(wanted, amplitude)) : 0.0);
      return true;
    }
  }
  return false;
}

void EditSpectrum(PaintContext& ctx) {
  FormState& form = ctx.Form;

  // The figures of the chart on screen, which the last redraw drew from the same Spectrum.
  SpectrumChart chart = MeasureChart(ctx);
  const std::optional<ShownChart> shown = ctx.Shown != nullptr && *ctx.Shown != form
                                              ? MeasureShownChart(ctx, *ctx.Shown)
                                              : std::optional<ShownChart>(ShownChart{chart, ctx.Wave});
  const Int32 i = BarAt(chart.Geometry, ctx.BinCount, form.ClickX, form.ClickY);
  if (i == 0) return;
  ctx.BarLeft = BarLeftOf(chart.Geometry, i);
  // Keeping the scale, the spectrum first becomes the exact source of the signal; the bars keep
  // their heights, since the chart scales to its tallest.
  const TSampleArray asItWas = form.Spectrum;
  if (form.KeepScale && !SignalIsRebuiltFrom(form)) {
    MakeSpectrumExact(form);
    chart = MeasureChart(ctx);
  }
  if (!SetClickedHarmonic(ctx, chart, i)) {
    form.Spectrum = asItWas;  // no edit: nothing changes
    return;
  }
  RebuildFromSpectrum(ctx, shown, i);
}

void SignalFromSpectrum(Document& document, bool keepScale) {
  if (keepScale) {
    RebuildSignalExactly(document);
    return;
  }
  // The steps of RebuildFromSpectrum that make the signal, in its order.
  document.Signal = document.Spectrum;
  RealFFT(document.Signal, kSpectrumPoints, -1);
  RescaleToPeakToPeak(document.Signal, 2 * kSpectrumPoints, 5.0L);
}

void SetHarmonicPass(PaintContext& ctx) {
  FormState& form = ctx.Form;
  if (form.Harmonic < 1 || form.Harmonic >= ctx.BinCount) ThrowRangeError();
  const std::optional<ShownChart> shown = MeasureShownChart(ctx, ctx.Shown != nullptr ? *ctx.Shown : form);
  if (form.KeepScale) MakeSpectrumExact(form);
  SetHarmonic(form.Spectrum, form.Harmonic, form.Re, form.Im);
  RebuildFromSpectrum(ctx, shown, form.Harmonic + 1);  // which measures the chart of the new Spectrum
}

}  // namespace fourier
