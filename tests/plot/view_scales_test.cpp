// The phase and decibel views' scales, both ways: value to pixels for the bars, pixels to value
// for a click, for the chart of a 513 x 480 paint box (box top 272, baseline 445, AreaHeight 420).

#include "plot/view_scales.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fourier {
namespace {

const ChartGeometry kChart = ComputeChartGeometry(493, 420, 128);

TEST(PhaseScale, PhasesStandAroundTheBoxsMiddleLine) {
  const PhaseScale scale = ScalePhase(kChart);
  EXPECT_EQ(scale.Middle, 272 + 173 / 2);  // 358
  EXPECT_DOUBLE_EQ(scale.HalfHeight, 173 / 2.0 - 1);
  EXPECT_EQ(scale.Offset(0).value, 0);
  EXPECT_EQ(scale.Offset(180).value, 86);   // 85.5, the half to even
  EXPECT_EQ(scale.Offset(-90).value, -43);  // -42.75
  EXPECT_EQ(scale.PhaseAt(358), 0.0);
  EXPECT_EQ(scale.PhaseAt(0), 180.0);      // clamped above the box
  EXPECT_EQ(scale.PhaseAt(1000), -180.0);  // and below it
}

TEST(PhaseScale, AClickGivesBackThePhaseDrawnThereWithinAPixel) {
  const PhaseScale scale = ScalePhase(kChart);
  const double perPixel = 180 / scale.HalfHeight;
  for (double degrees = -180; degrees <= 180; degrees += 7.5) {
    const Int32 y = scale.Middle - scale.Offset(degrees);
    EXPECT_NEAR(scale.PhaseAt(y), degrees, perPixel / 2 + 1e-12) << degrees;
  }
}

TEST(DecibelScale, LevelsRunSixtyDecibelsBelowThePeak) {
  const DecibelScale scale = ScaleDecibels(5.0, 420);
  EXPECT_EQ(scale.BarHeight(5.0).value, 147);  // 0 dB at the amplitude view's full height
  EXPECT_EQ(scale.BarHeight(0.5).value, 98);   // -20 dB: two thirds
  EXPECT_EQ(scale.BarHeight(0.005).value, 0);  // -60 dB
  EXPECT_EQ(scale.BarHeight(5e-6).value, 0);   // below the range
  EXPECT_EQ(scale.BarHeight(0.0).value, 0);
  EXPECT_EQ(scale.AmplitudeAt(0), 0.0);  // the baseline removes
  EXPECT_EQ(scale.AmplitudeAt(-3), 0.0);
  EXPECT_NEAR(scale.AmplitudeAt(147), 5.0, 1e-12);
  EXPECT_GT(scale.AmplitudeAt(200), 5.0);  // above the peak: a new peak
}

TEST(DecibelScale, AClickGivesBackTheAmplitudeDrawnThereWithinAPixel) {
  const DecibelScale scale = ScaleDecibels(5.0, 420);
  const double decibelsPerPixel = DecibelScale::kRange / scale.FullHeight;
  for (double decibels = -59; decibels <= 0; decibels += 3.7) {
    const double amplitude = 5.0 * std::pow(10.0, decibels / 20);
    const double back = scale.AmplitudeAt(static_cast<int32_t>(scale.BarHeight(amplitude).value));
    EXPECT_NEAR(20 * std::log10(back / 5.0), decibels, decibelsPerPixel / 2 + 1e-9) << decibels;
  }
}

}  // namespace
}  // namespace fourier
