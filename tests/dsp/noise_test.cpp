// Noise: three uniform draws per sample, in index order.

#include "dsp/noise.hpp"

#include <gtest/gtest.h>

#include "platform/random.hpp"

namespace fourier {
namespace {

TEST(Noise, FillsEachSampleWithThreeDrawsInZeroToThree) {
  TSampleArray samples;
  samples[257] = -1;
  RandSeed(11);
  FillWithNoise(samples, 256);
  RandSeed(11);
  for (int i = 1; i <= 256; ++i) {
    const double a = Random();
    const double b = Random();
    const double c = Random();
    ASSERT_EQ(samples[i], a + b + c) << i;
    ASSERT_TRUE(samples[i] >= 0 && samples[i] < 3) << i;
  }
  EXPECT_EQ(samples[257], -1);
}

TEST(Noise, AddsTheDrawsOneAtATime) {
  // On a large sample, adding the draws one by one rounds differently from adding their sum.
  TSampleArray samples;
  for (int i = 1; i <= 256; ++i) samples[i] = 1e15 + 0.3 * i;
  const TSampleArray before = samples;
  RandSeed(5);
  AddNoise(samples, 256);
  RandSeed(5);
  int differsFromTheSum = 0;
  for (int i = 1; i <= 256; ++i) {
    const double a = Random();
    const double b = Random();
    const double c = Random();
    ASSERT_EQ(samples[i], before[i] + a + b + c) << i;
    if (samples[i] != before[i] + (a + b + c)) ++differsFromTheSum;
  }
  EXPECT_GT(differsFromTheSum, 0);  // the case tells the two orders apart
}

}  // namespace
}  // namespace fourier
