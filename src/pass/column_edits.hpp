#pragma once

// The clicks of a drag's move, edited one after another without drawing, as fast as a column
// is crossed. A click's pass would rebuild the signal from the edited spectrum, redraw the
// chart and replot the signal; the next click reads only the spectrum's bars (with the
// rectangular window; keeping the scale, it also asks whether the signal is the spectrum's
// exact rebuild, which a rebuild put off still is). So where that rebuild provably succeeds it
// is put off, and the signal is rebuilt once, for the document that is asked for. Every click
// comes out as EditWithoutDrawing works it out: the spectrum, whether it draws, whether it is
// refused.

#include "dsp/waveform.hpp"
#include "dsp/window_function.hpp"
#include "pass/blank_canvas.hpp"
#include "pass/paint_context.hpp"
#include "platform/canvas.hpp"
#include "plot/chart_view.hpp"
#include "plot/spectrum_chart.hpp"
#include "state/document.hpp"
#include "state/form_state.hpp"

namespace fourier {

class ColumnEdits {
 public:
  // Starts from `start`, the edits keeping the scale or not (FormState::KeepScale), on a paint
  // box of width x height pixels; texts are measured on `measure`.
  ColumnEdits(const Document& start, bool keepScale, Canvas& measure, Int32 width, Int32 height,
              const GeneratorControls& controls, ChartView view, WindowFunction window);
  ColumnEdits(const ColumnEdits&) = delete;
  ColumnEdits& operator=(const ColumnEdits&) = delete;

  // Edits as a ModeEdit pass would the click at (x, y) on the document the clicks so far left;
  // returns whether that pass would draw. When the pass would refuse the click, throws (not
  // necessarily its exception: the pass run again says which) and leaves the document as it
  // was before the click.
  bool Click(Int32 x, Int32 y);

  // The document the clicks so far left, its signal rebuilt.
  const Document& Current();

  // The document as it was before the last click that drew, its signal rebuilt (the start
  // while none did).
  Document BeforeLastDrawn();

 private:
  bool BarsFromSpectrum() const;
  bool QuickClick(Int32 i);
  // The tallest bar once bar i, `before` high, is as ctx_.Wave has it now.
  double PeakAfter(Int32 i, double before) const;
  bool FullClick();
  // After a click's full pass: whether the next can be quick, and its chart's figures.
  void MeasureForQuickClicks();
  void RebuildPendingSignal();

  FormState form_;
  Canvas& measure_;
  Int32 width_;
  Int32 height_;
  BlankCanvas blank_;
  PaintContext ctx_;            // on form_ and blank_; its Wave holds the bars of form_'s Spectrum
  SpectrumChart chart_;         // without labels
  bool quick_ = false;          // the chart's figures are form_'s, and its Signal need not be read
  bool signalPending_ = false;  // form_.Signal is to be rebuilt from form_.Spectrum

  // Before the last click that drew: the whole document, or after a quick click, its harmonic
  // as it was and the signal (unless that was pending then too).
  struct Undo {
    bool whole = true;
    Document document;
    Int32 h = 0;
    double re = 0, im = 0;
    bool signalPending = false;
  } undo_;
};

}  // namespace fourier
