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
}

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
  const double ratio = scale.RatioToHeight(300, 0.0);
  EXPECT_TRUE(std::isfinite(ratio));
  EXPECT_EQ(ratio * 0.0, 0.0);
}

}  // namespace
}  // namespace fourier
