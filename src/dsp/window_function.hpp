#pragma once

// Window functions for the spectrum of a finite record: the rectangular window (the record as
// it is, the lesson's own), and the Hann, Hamming and Blackman windows that taper the record's
// ends to lower the leakage of a period that does not fit it.

#include "platform/sample_array.hpp"

namespace fourier {

enum class WindowFunction { Rectangular, Hann, Hamming, Blackman };

// The window's value at sample n = 0..count-1 of a record of count samples, symmetric as
// numpy's hanning, hamming and blackman are (with M = count - 1):
//   Hann      0.5 - 0.5 cos(2 pi n / M)
//   Hamming   0.54 - 0.46 cos(2 pi n / M)
//   Blackman  0.42 - 0.5 cos(2 pi n / M) + 0.08 cos(4 pi n / M)
// and 1 for the rectangular window (and for a record of one sample).
double WindowAt(WindowFunction window, int n, int count);

// samples[i] times the window's value at n = i - 1, for i = 1..count.
void ApplyWindow(WindowFunction window, TSampleArray& samples, int count);

}  // namespace fourier
