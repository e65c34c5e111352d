#pragma once

// The range a signal spans, and scaling a signal to a given range.

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// The largest and smallest of samples[1..count], scanned in index order from -1e30 and +1e30;
// when they are equal (all samples alike) the maximum is raised by 1, or to the next double
// where adding 1 changes nothing, so the range they span is never zero and can always be
// divided by.
struct Extremes {
  double maximum;
  double minimum;
};
Extremes ExtremesOf(const TSampleArray& samples, Int32 count);

// The factor that brings samples[1..count] to a peak-to-peak range of `range`:
// range / (maximum - minimum) of ExtremesOf, stored as a double. EOverflow when it does not
// fit: samples whose range is below range / 1.8e308.
double PeakToPeakFactor(const TSampleArray& samples, Int32 count, long double range);

// Multiplies samples[1..count] by PeakToPeakFactor, so their peak-to-peak range becomes
// `range`: a pure scaling, zero stays zero. EOverflow when the factor or a product does not
// fit.
void RescaleToPeakToPeak(TSampleArray& samples, Int32 count, long double range);

}  // namespace fourier
