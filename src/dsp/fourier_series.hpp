#pragma once

// The Fourier series of the classic waveforms of unit height, term by term, in the form the
// readout speaks: harmonic k of a period is the component A cos(2 pi k t / T + phi).
//   square wave   4 / pi * sum over odd k of sin(k w t) / k
//   sawtooth      2 / pi * sum over k of (-1)^(k+1) sin(k w t) / k
//   triangle      8 / pi^2 * sum over odd k of (-1)^((k-1)/2) sin(k w t) / k^2
// (sin x = cos(x - 90 degrees)), with t counted in samples from the signal's first.

namespace fourier {

enum class Series { Square, Sawtooth, Triangle };

struct SeriesTerm {
  double Amplitude = 0;  // A >= 0; 0 for a harmonic the series lacks
  double Phase = 0;      // phi in radians: -pi/2 for +sin, +pi/2 for -sin
};

// Term k (k >= 1) of the series.
SeriesTerm TermOf(Series series, int k);

}  // namespace fourier
