// What a pass of each request promises (pass/paint_cycle.hpp, pass/spectrum_edit.hpp), checked
// on the form and the drawing a pass left.

#include <cmath>

#include "dsp/fft.hpp"
#include "dsp/signal_range.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/pass_case.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/errors.hpp"
#include "plot/band_layout.hpp"

namespace fourier::fuzz {
namespace {

bool KnownMode(PaintMode mode) {
  const int32_t value = static_cast<int32_t>(mode);
  return value >= static_cast<int32_t>(ModeRestart) && value <= static_cast<int32_t>(kLastPaintMode);
}

void DrewNothingChangedNothing(const char* target, const PassCase& c, const FormState& form,
                               const RecordingCanvas& canvas, const char* what) {
  if (!SameDocument(form, c.document)) Broken(target, what);
  if (!canvas.Calls().empty()) Broken(target, what);
}

// A pass that draws the chart from the signal leaves Spectrum as the transform of the final
// Signal, or as its copy while Zeroed.
void CheckSpectrumOfSignal(const char* target, const Document& document) {
  TSampleArray expected = document.Signal;
  if (!document.Zeroed) RealFFT(expected, 128, +1);  // it succeeded within the pass
  if (!SameBits(document.Spectrum, expected)) Broken(target, "Spectrum is not the transform of Signal");
}

// After an edit, Signal is the inverse transform of the edited Spectrum, rescaled to a
// peak-to-peak range of 5; Spectrum keeps the edit unscaled.
void CheckRebuilt(const char* target, const Document& document) {
  TSampleArray expected = document.Spectrum;
  try {
    RealFFT(expected, 128, -1);
    RescaleToPeakToPeak(expected, 256, 5.0L);
  } catch (const EFourierError&) {
    Broken(target, "the pass rebuilt a Signal that cannot be rebuilt again");
  }
  if (!SameBits(document.Signal, expected)) Broken(target, "Signal is not the rescaled inverse of Spectrum");
}

// Of Spectrum only harmonic h's two entries may differ from the document's.
void CheckOnlyHarmonicChanged(const char* target, const Document& was, const Document& is, int32_t h) {
  if (is.Zeroed != was.Zeroed) Broken(target, "an edit of one harmonic changed Zeroed");
  for (int32_t i = 1; i <= TSampleArray::kHigh; ++i) {
    if (i != 2 * h + 1 && i != 2 * h + 2 && BitsOf(is.Spectrum, i) != BitsOf(was.Spectrum, i)) {
      Broken(target, "an edit of one harmonic changed another");
    }
  }
}

// The click edits the harmonic of the bar under it, in the way of the view shown: the
// amplitude and decibel views scale it (its phase stays), the phase view turns it (its
// amplitude stays). A click on no bar, or any click while Zeroed, changes and draws nothing.
void CheckEdit(const char* target, const PassCase& c, const FormState& form, const RecordingCanvas& canvas) {
  int32_t bar = 0;
  int32_t areaHeight = 0;
  if (!c.document.Zeroed) {
    try {
      const BandLayout layout = LayOutBands(c.width, c.height);
      bar = BarAt(layout.Chart(128), 128, c.request.ClickX, c.request.ClickY).value();
      areaHeight = layout.AreaHeight.value();
    } catch (const EFourierError&) {
      return;  // the pass measured the same chart, so this does not fail; if it did, no bar is known
    }
  }
  if (bar == 0) return DrewNothingChangedNothing(target, c, form, canvas, "a click on no bar (or while Zeroed) did something");
  const int32_t h = bar - 1;
  CheckOnlyHarmonicChanged(target, c.document, form, h);
  // The phase view leaves a harmonic too small to have a phase shown as it is.
  if (SameDocument(form, c.document)) return;
  CheckRebuilt(target, form);

  const long double re0 = c.document.Spectrum[2 * h + 1], im0 = c.document.Spectrum[2 * h + 2];
  const long double re = form.Spectrum[2 * h + 1], im = form.Spectrum[2 * h + 2];
  const long double was = std::hypot(re0, im0), is = std::hypot(re, im);
  // The parts are stored as doubles: a denormal one is rounded to a step of 4.9e-324, whatever
  // its size, so two such steps are allowed besides the relative error.
  constexpr long double kDenormalSteps = 1e-323L;
  if (c.view == ChartView::Phase) {
    if (std::fabs(is - was) > 1e-12L * was + kDenormalSteps) {
      Broken(target, "a click in the phase view changed the amplitude");
    }
    return;
  }
  if (was == 0 && is != 0) Broken(target, "a click gave a harmonic of amplitude 0 an amplitude");
  // A box less than 60 px high has a drawing area of negative height, whose scale, and with it
  // the factor of a click, is negative (plot/chart_scale.hpp): there a click turns the phase by
  // 180 degrees, as the layout's arithmetic has it.
  const bool phaseKept = areaHeight >= 0;
  if (std::fabs(re * im0 - im * re0) > (1e-12L * was + kDenormalSteps) * is + kDenormalSteps * was ||
      (phaseKept && re * re0 + im * im0 < 0)) {
    Broken(target, "a click in the amplitude or decibel view turned the phase");
  }
}

// ModeSetHarmonic sets harmonic Harmonic to Re + i Im exactly and rebuilds Signal; nothing
// while Zeroed; a harmonic outside 1..127 is refused.
void CheckSetHarmonic(const char* target, const PassCase& c, const FormState& form, const RecordingCanvas& canvas) {
  if (c.document.Zeroed) return DrewNothingChangedNothing(target, c, form, canvas, "a harmonic was set while Zeroed");
  const int32_t h = c.request.Harmonic.value();
  if (h < 1 || h > 127) Broken(target, "a harmonic outside 1..127 was set");
  CheckOnlyHarmonicChanged(target, c.document, form, h);
  if (BitsOf(form.Spectrum, 2 * h + 1) != BitsOf(c.request.Re) || BitsOf(form.Spectrum, 2 * h + 2) != BitsOf(c.request.Im)) {
    Broken(target, "the harmonic set is not Re + i Im");
  }
  CheckRebuilt(target, form);
}

// ModeRedraw changes nothing and draws what a redraw of the document draws.
void CheckRedraw(const char* target, const PassCase& c, const FormState& form, const RecordingCanvas& canvas) {
  if (!SameDocument(form, c.document)) Broken(target, "a redraw changed the document");
  RecordingCanvas fresh;
  try {
    RedrawDocument(c.document, fresh, c.width, c.height, c.controls, c.view);
  } catch (const EFourierError&) {
    Broken(target, "a redraw that a pass made fails when made again");
  }
  if (fresh.Calls() != canvas.Calls()) Broken(target, "a redraw pass drew something else than the document");
}

}  // namespace

void CheckPassRefused(const char* target, const PassCase& c, const FormState& form) {
  if (!SameDocument(form, c.before)) Broken(target, "a refused pass did not put the document back");
  if (form.Mode != ModeIdle) Broken(target, "a refused pass left its request pending");
}

void CheckPassDone(const char* target, const PassCase& c, const FormState& form, const RecordingCanvas& canvas) {
  if (form.Mode != ModeIdle) Broken(target, "a pass left its request pending");
  const PaintMode mode = c.request.Mode;
  // A result that is not finite is refused, so a finite document stays finite (the parts that
  // ModeSetHarmonic is given come from the chart's keys, finite too).
  const bool finiteRequest = mode != ModeSetHarmonic || (std::isfinite(c.request.Re) && std::isfinite(c.request.Im));
  if (FiniteDocument(c.document) && finiteRequest && !FiniteDocument(form)) {
    Broken(target, "a pass made a finite document infinite or NaN");
  }
  if (!KnownMode(mode)) return DrewNothingChangedNothing(target, c, form, canvas, "an unknown request did something");
  // No default: the compiler names a request code added without its checks here.
  switch (mode) {
    case ModeIdle: return DrewNothingChangedNothing(target, c, form, canvas, "an idle request did something");
    case ModeWaveform:
      if (!SameDocument(form, c.document)) Broken(target, "a waveform pass changed the document");
      return;
    case ModeRestart:
      // The signal is refilled: with noise, or with 1.0 while Zeroed.
      if (form.Zeroed) {
        for (int32_t i = 1; i <= 256; ++i) {
          if (form.Signal[i] != 1.0) Broken(target, "a restart while Zeroed left a sample other than 1");
        }
      }
      return CheckSpectrumOfSignal(target, form);
    case ModeRelayout: return CheckRedraw(target, c, form, canvas);
    case ModeAdd:
      if (form.Zeroed) Broken(target, "a wave added left the signal Zeroed");
      return CheckSpectrumOfSignal(target, form);
    case ModeNoise: return CheckSpectrumOfSignal(target, form);
    case ModeEdit: return CheckEdit(target, c, form, canvas);
    case ModeRedraw: return CheckRedraw(target, c, form, canvas);
    case ModeSetHarmonic: return CheckSetHarmonic(target, c, form, canvas);
    case ModeReplace:
      if (!SameDocument(form, c.document)) Broken(target, "a replacing pass changed the document");
      return;
  }
}

}  // namespace fourier::fuzz
