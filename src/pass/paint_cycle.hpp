#pragma once

#include "dsp/waveform.hpp"
#include "dsp/window_function.hpp"
#include "platform/canvas.hpp"
#include "plot/chart_view.hpp"
#include "state/form_state.hpp"

namespace fourier {

// One pass of the paint cycle on a paint box of width x height pixels: carries out the request
// recorded in form.Mode and leaves Mode at ModeIdle.
//
// Steps, each for the modes that need it: clear the box and refill Signal with noise (or 1.0
// while Zeroed) on a restart; add noise; generate the waveform;
// plot it in the top band; add it to Signal; plot Signal in the middle band, transform it
// into Spectrum (not while Zeroed) and draw the spectrum chart; edit the clicked harmonic. A
// ModeRedraw or ModeRelayout pass draws the document as it is (RedrawDocument); a ModeReplace
// pass draws it over the picture of `before`, as shown with the same generator and view: the
// middle band and the bars that changed (pass_steps.hpp, RedrawChangedBars). A ModeSetHarmonic pass sets
// one harmonic and rebuilds the signal as an edit does (not while Zeroed). A ModeIdle pass
// draws nothing. The chart shows `view` of the spectrum of the signal times `window` (the
// rectangular window: Spectrum itself); a click edits in it.
//
// All or nothing: `before` is the document as the user had it before the action (the handler
// that recorded the request may already have changed Zeroed); it is taken as a copy. When a step fails, the form's
// document goes back to `before`, the paint box is redrawn from it (RedrawDocument), and the
// step's exception propagates; Mode is still set to ModeIdle, so a failed request is dropped
// and reported once instead of on every later repaint.
//
// `shown`: the document whose picture the box holds, when it is not `before` (a drag's last
// click, from a document its other clicks left undrawn); what the pass draws over.
void RunPaintPass(FormState& form, Document before, Canvas& canvas, Int32 width, Int32 height,
                  const GeneratorControls& controls, ChartView view = ChartView::Amplitude,
                  WindowFunction window = WindowFunction::Rectangular, const Document* shown = nullptr);

// Draws the whole paint box from the document as it is, changing nothing in it: the box
// cleared, the generator's waveform in the top band, Signal in the middle band, and the chart
// of Spectrum as it stands (every bar 0 high while Zeroed).
void RedrawDocument(const Document& document, Canvas& canvas, Int32 width, Int32 height,
                    const GeneratorControls& controls, ChartView view = ChartView::Amplitude,
                    WindowFunction window = WindowFunction::Rectangular);

// Carries out a ModeEdit request (the click at form.ClickX, form.ClickY) as RunPaintPass does,
// on a canvas that draws nothing, texts measured on `measure`; returns whether the pass would
// have drawn. The document comes out bit for bit as the pass leaves it, and a step that fails
// throws as it does there; the form's document is then as far as the failed step got (work on a
// copy). Leaves Mode at ModeIdle. A drag works out the columns it crosses with it and draws once.
bool EditWithoutDrawing(FormState& form, Canvas& measure, Int32 width, Int32 height, const GeneratorControls& controls,
                        ChartView view = ChartView::Amplitude, WindowFunction window = WindowFunction::Rectangular);

}  // namespace fourier
