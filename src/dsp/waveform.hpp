#pragma once

// The generator of the test waveform: a sine, a square wave or a train of impulses whose
// period the scroll bar sets, and beside them a sawtooth and a triangle wave.

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// The generator's settings, as the window's controls hold them: the period's position on the
// scroll bar SB_T (0..100) and the waveform chosen with the radio buttons RBs (sine), RBp
// (square wave) and RBt (impulses); below them the sawtooth and the triangle, and whether the
// period is snapped to a divisor of 256 (the periods that leave no leakage).
struct GeneratorControls {
  Int32 Position = 50;
  bool Sine = true;
  bool Square = false;
  bool Impulses = false;
  bool Sawtooth = false;
  bool Triangle = false;
  bool SnapPeriod = false;

  friend bool operator==(const GeneratorControls&, const GeneratorControls&) = default;
};

// The working values of one run, as it leaves them. HalfPeriod and PhaseCounter stay 0 unless
// the square wave or the impulses were generated.
struct GeneratorValues {
  double Period = 0;        // samples per period
  double AngularStep = 0;   // radians per sample, 2 pi / Period
  double HalfPeriod = 0;    // Period / 2
  double PhaseCounter = 0;  // samples counted since the last half-period boundary
};

// The period in samples for a scroll bar position: 0.0252 * Position^2 + 4 (4 at position 0,
// 67 at 50, 256 at 100), the double nearest to it at every position 0..100.
double PeriodAt(Int32 position);

// The period the controls give: PeriodAt(Position), or, when SnapPeriod is set, the divisor of
// 256 nearest to it on a logarithmic scale (4, 8, 16, 32, 64, 128 or 256; a tie goes up).
double PeriodOf(const GeneratorControls& controls);

// Writes count samples of the waveform the controls select into wave[1..count]:
//  - sine: wave[i] = sin(i * 2 pi / Period), starting at i = 1;
//  - square wave: +1 then -1 in half waves of HalfPeriod samples, the counter keeping the
//    fractional remainder (33 and 34 samples for a half period of 33.5);
//  - impulses: 1.0 at every sample where that square wave changes sign, 0.0 elsewhere;
//  - sawtooth: wave[i] = 2 u - 1 rising through 0 with the sine, u = frac(i / Period + 1/2);
//  - triangle: in step with the sine, 4 v for v = frac(i / Period) below 1/4, 2 - 4 v up to
//    3/4, 4 v - 4 above: from 0 up to 1 at a quarter period, down to -1, back to 0.
// The period is PeriodOf(controls). Leaves wave untouched when no button is checked, and elements above count always. Keeps
// nothing from one call to the next. ERangeError for a count above 512 when a waveform is
// chosen.
GeneratorValues GenerateWaveform(const GeneratorControls& controls, Int32 count, TSampleArray& wave);

}  // namespace fourier
