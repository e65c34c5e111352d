#include "pass/column_edits.hpp"

#include <cmath>
#include <utility>

#include "dsp/exact_spectrum.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_cycle.hpp"
#include "pass/pass_steps.hpp"
#include "pass/spectrum_edit.hpp"
#include "plot/chart_geometry.hpp"
#include "plot/chart_scale.hpp"

namespace fourier {
namespace {

// Whether rebuilding Signal from `spectrum` (SignalFromSpectrum) and plotting it cannot fail,
// whatever the parts: the largest part's size bounds them all. Each value of the inverse
// transform, and each sum on the way, is a sum of the 256 parts times factors of at most 1,
// so with no part above 1e290 nothing overflows. Nor can the values all lie too close to 0:
// a part is at most the sum of the values' magnitudes, so with a part of at least 1e-250 some
// value is near 4e-253 or more, after the kept scale's division by 128 too (the transform's
// rounding is a tiny share of that). The range of doubles one of which is that large is 0 or
// above 1e-270, and no value is more than 2^54 times it: the factor that brings the signal to
// a range of 5, its products, and the middle band's pixels per unit all fit a double.
bool RebuildCannotFail(const TSampleArray& spectrum) {
  constexpr double kMost = 1e290;
  constexpr double kLeast = 1e-250;
  double largest = 0;
  for (int32_t k = 1; k <= 2 * kSpectrumPoints; ++k) {
    const double part = std::abs(spectrum[k]);
    if (!(part <= kMost)) return false;  // NaN too, which the document never holds
    if (part > largest) largest = part;
  }
  return largest >= kLeast;
}

}  // namespace

ColumnEdits::ColumnEdits(const Document& start, bool keepScale, Canvas& measure, Int32 width, Int32 height,
                         const GeneratorControls& controls, ChartView view, WindowFunction window)
    : measure_(measure),
      width_(width),
      height_(height),
      blank_(measure),
      ctx_(form_, blank_, controls, LayOutBands(width, height), view, window) {
  static_cast<Document&>(form_) = start;
  form_.KeepScale = keepScale;
  form_.Mode = ModeEdit;
  undo_.document = start;
  if (!BarsFromSpectrum()) return;
  // While the scale is kept, an edit first compares the signal with the spectrum's rebuild.
  if (keepScale && !SignalIsRebuiltFrom(form_)) return;
  try {
    // The figures drawn beside the bars and the curve (the box, the labels, the axis) depend on
    // the box alone: worked out once here, they cannot fail at a later click.
    SetUpCanvas(blank_);
    RedrawChart(ctx_);
    PlotMiddleBand(ctx_);
  } catch (...) {
    return;  // every click in full, which fails as its pass does
  }
  MeasureForQuickClicks();
}

void ColumnEdits::MeasureForQuickClicks() {
  quick_ = false;
  if (!BarsFromSpectrum()) return;
  try {
    chart_ = MeasureChart(ctx_);
  } catch (...) {
    return;
  }
  quick_ = true;
}

bool ColumnEdits::BarsFromSpectrum() const {
  // Through another window the bars come from the signal, which is then read at every click;
  // a zeroed signal has no bars to edit.
  return ctx_.Window == WindowFunction::Rectangular && !form_.Zeroed;
}

bool ColumnEdits::Click(Int32 x, Int32 y) {
  form_.ClickX = x;
  form_.ClickY = y;
  if (!quick_) return FullClick();
  const Int32 i = BarAt(chart_.Geometry, ctx_.BinCount, x, y);
  if (i == 0) return false;  // no bar, no change, nothing drawn
  return QuickClick(i);
}

bool ColumnEdits::QuickClick(Int32 i) {
  const Int32 h = i - 1;
  TSampleArray& spectrum = form_.Spectrum;
  const Int32 reIndex = Int32(2) * h + Int32(1);
  const Int32 imIndex = reIndex + Int32(1);
  const double re = spectrum[reIndex];
  const double im = spectrum[imIndex];
  const double bar = ctx_.Wave[i];
  const auto restore = [&] {
    spectrum[reIndex] = re;
    spectrum[imIndex] = im;
    ctx_.Wave[i] = bar;
  };
  ChartScale scale{};
  try {
    if (!SetClickedHarmonic(ctx_, chart_, i)) return false;
    // What the rebuild refuses besides a failing transform: the edited harmonic's amplitude
    // (the others' are as the last chart measured them) and the chart's scale of the new bars.
    ctx_.Wave[i] = HarmonicAmplitude(spectrum, h);
    scale = ScaleChart(PeakAfter(i, bar), ctx_.Layout.AreaHeight, form_.Zeroed);
  } catch (...) {
    restore();
    throw;
  }
  if (!RebuildCannotFail(spectrum)) {
    restore();
    return FullClick();  // which finds whether the rebuild fails
  }
  undo_.whole = false;
  undo_.h = h;
  undo_.re = re;
  undo_.im = im;
  undo_.signalPending = signalPending_;
  if (!signalPending_) undo_.document.Signal = form_.Signal;
  signalPending_ = true;
  chart_.Scale = scale;
  return true;
}

double ColumnEdits::PeakAfter(Int32 i, double before) const {
  // PeakAmplitudeOf's scan keeps the largest: the bars but i are as they were, and unless bar i
  // was the tallest and is now lower, the tallest is the old one or bar i.
  const double peak = chart_.Scale.PeakAmplitude;
  const double now = ctx_.Wave[i];
  if (now >= peak) return now;
  if (before < peak) return peak;
  return PeakAmplitudeOf(ctx_.Wave, ctx_.BinCount);
}

bool ColumnEdits::FullClick() {
  RebuildPendingSignal();
  Document before = form_;
  bool drew = false;
  try {
    drew = EditWithoutDrawing(form_, measure_, width_, height_, ctx_.Controls, ctx_.View, ctx_.Window);
  } catch (...) {
    static_cast<Document&>(form_) = before;
    throw;
  }
  if (!drew) return false;  // nothing changed
  undo_.whole = true;
  undo_.document = std::move(before);
  // Its pass rebuilt the signal from the spectrum (exactly, keeping the scale) and drew the
  // chart and the curve of this box.
  MeasureForQuickClicks();
  return true;
}

void ColumnEdits::RebuildPendingSignal() {
  if (!signalPending_) return;
  SignalFromSpectrum(form_, form_.KeepScale);
  signalPending_ = false;
}

const Document& ColumnEdits::Current() {
  RebuildPendingSignal();
  return form_;
}

Document ColumnEdits::BeforeLastDrawn() {
  if (undo_.whole) return undo_.document;
  Document before = form_;
  SetHarmonic(before.Spectrum, undo_.h, undo_.re, undo_.im);
  if (undo_.signalPending) {
    SignalFromSpectrum(before, form_.KeepScale);
  } else {
    before.Signal = undo_.document.Signal;
  }
  return before;
}

}  // namespace fourier
