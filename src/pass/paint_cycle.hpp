#pragma once

#include "dsp/waveform.hpp"
#include "platform/canvas.hpp"
#include "state/form_state.hpp"

namespace fourier {

// One pass of the paint cycle on a paint box of width x height pixels: carries out the request
// recorded in form.Mode and leaves Mode at ModeIdle.
//
// Steps, each for the modes that need it: clear the box and refill Signal with noise (or 1.0
// while Zeroed) on a restart; clear only, on a relayout; add noise; generate the waveform;
// plot it in the top band; add it to Signal; plot Signal in the middle band, transform it
// into Spectrum (not while Zeroed) and draw the spectrum chart; edit the clicked harmonic.
// A ModeIdle pass draws nothing.
//
// A failing step ends the pass there and its exception propagates; what was drawn and changed
// before stays, and Mode is still set to ModeIdle, so a failed request is dropped and reported
// once instead of on every later repaint.
void RunPaintPass(FormState& form, Canvas& canvas, Int32 width, Int32 height, const GeneratorControls& controls);

}  // namespace fourier
