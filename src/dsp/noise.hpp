#pragma once

// Random noise for the signal, from the runtime's generator: three uniform draws per sample,
// so each sample of noise lies in [0, 3) with mean 1.5.

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// samples[i] = three fresh draws summed in the order drawn, for i = 1..count in order.
void FillWithNoise(TSampleArray& samples, Int32 count);

// samples[i] = samples[i] + three fresh draws, added one at a time, for i = 1..count in order.
void AddNoise(TSampleArray& samples, Int32 count);

}  // namespace fourier
