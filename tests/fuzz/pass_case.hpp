#pragma once

// One pass of the paint cycle as fuzz input: the request, the document, the box, the generator
// controls and the chart view, decoded from bytes; and the pass run on them with every check of
// what a pass of that request promises. A target that drives passes in another way (a lesson
// made of many requests, say) builds PassCase values itself and calls RunCheckedPass, or
// calls CheckPassDone and CheckPassRefused on passes it ran.

#include <cstdint>

#include "dsp/waveform.hpp"
#include "fuzz/byte_reader.hpp"
#include "plot/chart_view.hpp"
#include "state/form_state.hpp"
#include "support/recording_canvas.hpp"

namespace fourier::fuzz {

struct PassCase {
  PaintRequest request;  // Mode, the click, and ModeSetHarmonic's harmonic and parts
  Document document;     // the form's document when the pass starts
  Document before;       // the document as the user had it before the action (Zeroed may differ)
  int32_t width = 0;     // of the paint box
  int32_t height = 0;
  GeneratorControls controls;
  ChartView view = ChartView::Amplitude;
  uint64_t noiseSeed = 0;
};

// Any request code, the valid ones 0..kLastPaintMode and four invalid ones on either side.
PaintMode DecodeMode(ByteReader& in);

// One of the chart's views.
ChartView DecodeView(ByteReader& in);

// A harmonic for ModeSetHarmonic or a chart key: mostly 1..127, now and then 0, 128 or any.
int32_t DecodeHarmonic(ByteReader& in);

// The box, the click, the controls, flags, the view, the noise seed and the document, in the
// layout tests/fuzz/make_seeds.py writes (document_pass). The request is ModeIdle until the
// caller sets it; `before` is the document, or it with Zeroed flipped when a flag says that the
// action ("&Zeruj", "Dodaj &szum") changed it before the pass.
PassCase DecodePassCase(ByteReader& in);

// Runs the case's pass on a fresh form and recording canvas, with the noise seeded from the
// case, and checks it with CheckPassDone or CheckPassRefused. Returns the form as left.
FormState RunCheckedPass(const char* target, const PassCase& c);

// What every pass that returned normally promises, and what a pass of c.request.Mode promises
// on top (each known request code has its own checks; an unknown one draws and changes nothing).
void CheckPassDone(const char* target, const PassCase& c, const FormState& form, const RecordingCanvas& canvas);

// All or nothing: a refused pass leaves the document as the user had it and no request pending.
void CheckPassRefused(const char* target, const PassCase& c, const FormState& form);

}  // namespace fourier::fuzz
