#pragma once

// The session's values as the page's script sees them (embind vals): plain objects and
// arrays of numbers and strings, which the page words in its language.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "session/readout.hpp"
#include "web/web_front.hpp"

namespace fourier {

// {what, index, measured, period, amplitude, phased, phaseDegrees, value, scaleKept}; `what`
// is the Readout::Kind in its order.
inline emscripten::val ReadoutValue(const Readout& r) {
  emscripten::val out = emscripten::val::object();
  out.set("what", static_cast<int>(r.What));
  out.set("index", r.Index);
  out.set("measured", r.Measured);
  out.set("period", r.Period);
  out.set("amplitude", r.Amplitude);
  out.set("phased", r.Phased);
  out.set("phaseDegrees", r.PhaseDegrees);
  out.set("value", r.Value);
  out.set("scaleKept", r.ScaleKept);
  return out;
}

// Adds the teaching around the lesson to the page's Lesson class: normalising, windows, axes
// and the overlay, the spectrum term by term, the challenge and the guided lessons
// (bindings_teaching.cpp).
void BindTeaching(const emscripten::class_<WebFront>& lesson);

}  // namespace fourier
