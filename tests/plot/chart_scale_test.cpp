// The chart's scale, both ways: amplitude to bar height, and a height back to the factor
// that gives a bar that height.

#include "plot/chart_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fourier {
namespace {

TEST(ChartScale, TheTallestBarIs35PercentOfTheArea) {
  const ChartScale scale = ScaleChart(5.0, 420, false);
  EXPECT_EQ(scale.PeakAmplitude, 5.0);
  EXPECT_DOUBLE_EQ(scale.AmplitudeScale, 420 * 0.35 / 5);
  EXPECT_EQ(scale.BarHeight(5.0).value, 147);  // Round(420 * 0.35)
  EXPECT_EQ(scale.BarHeight(1.0).value, 29);   // 29.4
  EXPECT_EQ(scale.BarHeight(0.0).value, 0);
  // The scale is the double just below 29.4; times 2.5 in extended precision that is
  // 73.4999999999999964, which rounds to 73. A product rounded to a double first would be 73.5
  // and round to 74.
  EXPECT_EQ(scale.BarHeight(2.5).value, 73);
}

class ScaleRoundingTest : public testing::TestWithParam<int> {};

TEST_P(ScaleRoundingTest, AreaHeightTimes035IsWorkedInExtendedPrecision) {
  // With a peak of 4 the scale is AreaHeight * 0.35 / 4, the last step exact: the double
  // nearest to 7 AreaHeight / 20, a quarter of it. A 0.35 held as a double misses it here.
  const int area = GetParam();
  EXPECT_EQ(ScaleChart(4.0, area, false).AmplitudeScale, (7.0 * area) / 20.0 / 4);
}

INSTANTIATE_TEST_SUITE_P(ChartScale, ScaleRoundingTest, testing::Values(3, 6, 7, 11, 12, 420));

TEST(ChartScale, ZeroedOrAllZeroGiveNoScaleAndFlatBars) {
  EXPECT_EQ(ScaleChart(5.0, 420, true).AmplitudeScale, 0);
  EXPECT_EQ(ScaleChart(5e-324, 420, true).AmplitudeScale, 0);  // no division while Zeroed
  const ChartScale silent = ScaleChart(0.0, 420, false);
  EXPECT_EQ(silent.AmplitudeScale, 0);
  EXPECT_EQ(silent.BarHeight(1e300).value, 0);
}

TEST(ChartScale, ASubnormalPeakRaisesOverflow) {
  EXPECT_THROW(ScaleChart(5e-324, 420, false), EOverflow);  // 147 / 5e-324 does not fit a double
}

TEST(ChartScale, TheRatioToAHeightGivesABarOfThatHeight) {
  const ChartScale scale = ScaleChart(5.0, 420, false);
  for (const double amplitude : {5.0, 1.0, 0.37, 1e-3}) {
    for (const int pixels : {0, 1, 50, 147, 444, 1000}) {
      const double ratio = scale.RatioToHeight(pixels, amplitude);
      EXPECT_EQ(scale.BarHeight(ratio * amplitude).value, pixels) << amplitude << " to " << pixels << " px";
    }
  }
  EXPECT_NEAR(scale.RatioToHeight(147, 5.0), 1.0, 1e-15);  // the bar's own height
}

TEST(ChartScale, AZeroAmplitudeStaysZeroWhateverTheHeight) {
  const ChartScale scale = ScaleChart(5.0, 420, false);
  EXPECT_TRUE(std::isfinite(scale.RatioToHeight(300, 0.0)));
}

}  // namespace
}  // namespace fourier
