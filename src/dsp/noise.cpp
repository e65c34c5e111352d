#include "dsp/noise.hpp"

#include "platform/random.hpp"

namespace fourier {
namespace {

// The three draws of one sample, in the order they are drawn (the operands of a sum of calls
// would be evaluated in an order the language leaves open).
struct Draws {
  double first, second, third;
};
Draws ThreeDraws() {
  const double first = Random();
  const double second = Random();
  const double third = Random();
  return {first, second, third};
}

}  // namespace

void FillWithNoise(TSampleArray& samples, Int32 count) {
  for (Int32 i = 1; i <= count; i += 1) {
    const Draws d = ThreeDraws();
    samples[i] = d.first + d.second + d.third;
  }
}

void AddNoise(TSampleArray& samples, Int32 count) {
  // Each draw is added to the sample in turn, which rounds differently from adding their sum.
  for (Int32 i = 1; i <= count; i += 1) {
    const Draws d = ThreeDraws();
    samples[i] = samples[i] + d.first + d.second + d.third;
  }
}

}  // namespace fourier
