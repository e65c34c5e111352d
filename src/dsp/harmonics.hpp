#pragma once

// The harmonics of a packed spectrum (layout in dsp/fft.hpp): harmonic h = 1..n-1 of 2n
// samples has its real part in element 2h+1 and its imaginary part in 2h+2. The chart shows
// harmonic h as bar h + 1. Every function taking h raises ERangeError for h < 1 or a pair
// beyond element 512.

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// A harmonic whose amplitude is not above this share of the tallest harmonic's has no phase
// worth showing (the phase of rounding noise teaches nothing): the phase view draws no bar for
// it, the readout and the CSV table give none.
inline constexpr double kLeastPhasedAmplitude = 1e-9;

// sqrt(re^2 + im^2) of harmonic h, in the spectrum's own units: a component A cos(pi h j/n + phi)
// of the 2n samples gives n A. EOverflow when it does not fit a double.
double HarmonicAmplitude(const TSampleArray& spectrum, Int32 h);

// The phase phi of the component A cos(pi h j/n + phi) that harmonic h stands for, in radians
// from -pi to pi: atan2(-im, re). 0 for a harmonic of amplitude 0, whatever the signs of its
// zeros.
double HarmonicPhase(const TSampleArray& spectrum, Int32 h);

// Multiplies both parts of harmonic h by ratio, so its amplitude scales and its phase stays.
// EOverflow when a product does not fit a double; the real part is then already stored.
void ScaleHarmonic(TSampleArray& spectrum, Int32 h, double ratio);

// Sets harmonic h to re + i im, each stored as a double.
void SetHarmonic(TSampleArray& spectrum, Int32 h, long double re, long double im);

// The two parts of the component A cos(pi h j/n + phi) for an amplitude in the spectrum's units
// and a phase in radians: (A cos phi, -A sin phi).
struct HarmonicParts {
  long double re;
  long double im;
};
HarmonicParts PartsOf(double amplitude, double phase);

// The amplitude of each bar of the chart: amplitudes[i] = HarmonicAmplitude(spectrum, i - 1)
// for i = 2..binCount; amplitudes[1] and elements above binCount are left as they were.
void BarAmplitudes(const TSampleArray& spectrum, Int32 binCount, TSampleArray& amplitudes);

// The largest of amplitudes[2..binCount], scanned in order from -1e30.
double PeakAmplitudeOf(const TSampleArray& amplitudes, Int32 binCount);

// The period of harmonic h in samples: sampleCount / h. EZeroDivide for h = 0.
double HarmonicPeriod(Int32 sampleCount, Int32 h);

}  // namespace fourier
