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

struct EqualCase {
  const char* name;
  double value;
  double maximum;  // what the maximum is raised to
  friend void PrintTo(const EqualCase& c, std::ostream* os) { *os << c.name; }
};

class EqualSamplesTest : public testing::TestWithParam<EqualCase> {};

TEST_P(EqualSamplesTest, SpanARangeThatIsNeverZero) {
  const double v = GetParam().value;
  const Extremes e = ExtremesOf(Samples({v, v, v}), 3);
  EXPECT_EQ(e.minimum, v);
  EXPECT_EQ(e.maximum, GetParam().maximum);
  EXPECT_GT(e.maximum, e.minimum);
}

INSTANTIATE_TEST_SUITE_P(SignalRange, EqualSamplesTest,
                         testing::Values(EqualCase{"Small", 1.5, 2.5}, EqualCase{"Negative", -7, -6},
                                         // 2^53 + 1 is the first integer a double cannot hold: adding 1 rounds back.
                                         EqualCase{"TwoTo53", 0x1p53, 0x1p53 + 2},
                                         EqualCase{"TwoTo60", 0x1p60, 0x1p60 + 256},
                                         EqualCase{"MinusTwoTo60", -0x1p60, -0x1p60 + 128},
                                         EqualCase{"TwoTo99", 0x1p99, 0x1p99 + 0x1p47}),
                         [](const auto& info) { return info.param.name; });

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
  EXPECT_THROW(PeakToPeakFactor(samples, 2, 5.0L), EOverflow);
  EXPECT_THROW(RescaleToPeakToPeak(samples, 2, 5.0L), EOverflow);
  EXPECT_EQ(samples[1], 1e-320);  // the factor fails before anything is scaled
  // 5 / 2.8e-308 still fits: 1.79e308.
  EXPECT_NEAR(PeakToPeakFactor(Samples({2.8e-308, 0}), 2, 5.0L), 1.7857e308, 1e304);
}

}  // namespace
}  // namespace fourier
