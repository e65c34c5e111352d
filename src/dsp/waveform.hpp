#pragma once

#include "pass/paint_context.hpp"

namespace fourier {

// Writes SampleCount samples of the waveform selected by the radio buttons into
// Wave[1..SampleCount], with the period set by the scroll bar: Period = 0.0252 * Position^2 + 4
// samples (4 at position 0, 67 at 50, 256 at 100).
//  - sine: Wave[i] = sin(i * 2 pi / Period), starting at i = 1;
//  - square wave: +1 then -1 in half waves of HalfPeriod = Period / 2 samples, the counter
//    keeping the fractional remainder (33 and 34 samples for a half period of 33.5);
//  - impulses: 1.0 at every sample where that square wave changes sign, 0.0 elsewhere.
// Leaves Wave untouched when no button is checked. Sets Period, AngularStep, HalfPeriod and
// PhaseCounter of the context; keeps nothing from one call to the next.
void GenerateWaveform(PaintContext& ctx);

}  // namespace fourier
