#include "dsp/noise.hpp"

#include "platform/random.hpp"

namespace fourier {

void FillWithNoise(TSampleArray& samples, Int32 count) {
  for (Int32 i = 1; i <= count; i += 1) samples[i] = Random() + Random() + Random();
}

void AddNoise(TSampleArray& samples, Int32 count) {
  // Each draw is added to the sample in turn, which rounds differently from adding their sum.
  for (Int32 i = 1; i <= count; i += 1) samples[i] = samples[i] + Random() + Random() + Random();
}

}  // namespace fourier
