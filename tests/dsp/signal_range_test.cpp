// The extremes of a signal and its rescaling to a peak-to-peak range.

#include "dsp/signal_range.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fourier {
namespace {

TSampleArray Samples(const std::vector<double>& values) {
  TSampleArray samples;
  for (std::size_t i = 0; i < values.size(); ++i) samples[static_cast<int32_t>(i + 1)] = values[i];
  return samples;
}

TEST(SignalRange, ExtremesScanOnlyTheFirstCountSamples) {
  TSampleArray samples = Samples({2, -3, 7, 0.5});
  samples[5] = 100;  // beyond count
  const Extremes e = ExtremesOf(samples, 4);
  EXPECT_EQ(e.maximum, 7);
  EXPECT_EQ(e.minimum, -3);
  EXPECT_THROW(ExtremesOf(samples, 513), ERangeError);
}

TEST(SignalRange, EqualSamplesSpanARangeOfOne) {
  const Extremes e = ExtremesOf(Samples({1.5, 1.5, 1.5}), 3);
  EXPECT_EQ(e.minimum, 1.5);
  EXPECT_EQ(e.maximum, 2.5);
}

TEST(SignalRange, NoSamplesLeaveTheStartValues) {
  const Extremes e = ExtremesOf(TSampleArray{}, 0);
  EXPECT_EQ(e.maximum, -1e30);
  EXPECT_EQ(e.minimum, 1e30);
}

TEST(SignalRange, RescalingIsAPureScalingToTheRange) {
  // Range 4 to 5: factor 1.25, and zero stays zero.
  TSampleArray samples = Samples({-1, 0, 3, 1});
  samples[5] = 8;
  RescaleToPeakToPeak(samples, 4, 5.0L);
  EXPECT_EQ(samples[1], -1.25);
  EXPECT_EQ(samples[2], 0.0);
  EXPECT_EQ(samples[3], 3.75);
  EXPECT_EQ(samples[4], 1.25);
  EXPECT_EQ(samples[5], 8);  // beyond count: untouched
}

TEST(SignalRange, RescalingEqualSamplesMultipliesByTheRange) {
  TSampleArray samples = Samples({2, 2});
  RescaleToPeakToPeak(samples, 2, 5.0L);
  EXPECT_EQ(samples[1], 10.0);
  EXPECT_EQ(samples[2], 10.0);
}

TEST(SignalRange, RescalingATinyRangePastADoubleRaisesOverflow) {
  TSampleArray samples = Samples({1e-320, 0});  // 5 / 1e-320 does not fit a double
  EXPECT_THROW(RescaleToPeakToPeak(samples, 2, 5.0L), EOverflow);
}

}  // namespace
}  // namespace fourier
