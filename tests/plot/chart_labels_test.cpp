// Where the period labels go, for the chart of a 513 x 480 paint box (bars 3 px wide from
// x = 64 + 3i, baseline 445).

#include "plot/chart_labels.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fourier {
namespace {

std::vector<int> BarsOf(const ChartLabels& labels) {
  std::vector<int> bars;
  for (const ChartLabel& label : labels) bars.push_back(label.Bar.value());
  return bars;
}

const ChartGeometry kChart = ComputeChartGeometry(493, 420, 128);

TEST(ChartLabels, ALabelGoesWhereItDoesNotCrowdThePreviousOne) {
  // HalfLabelWidth 9: bar i's left edge 64 + 3i, less 9, must pass the last right end + 10;
  // a label at bar b ends at 64 + 3b + 1 + 9, so the next fits ten bars on.
  const ChartLabels labels = PlaceChartLabels(kChart, 128, 256, 9);
  EXPECT_EQ(BarsOf(labels), (std::vector<int>{2, 12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122}));
  const ChartLabel& first = *labels.begin();
  EXPECT_EQ(first.TickX, 71);  // the bar's centre, 70 + 3 div 2
  EXPECT_EQ(first.TextX, 62);
  EXPECT_EQ(first.Period, 256.0);
  const ChartLabel& second = labels.begin()[1];
  EXPECT_EQ(second.TickX, 101);
  EXPECT_EQ(second.TextX, 92);
  EXPECT_EQ(second.Period, 256.0 / 11);
  EXPECT_EQ(labels.TickBottom, 450);
  EXPECT_EQ(labels.TextTop, 455);
  EXPECT_EQ(labels.LastLabelRight, 64 + 3 * 122 + 1 + 9);
}

struct SpacingCase {
  const char* name;
  int halfLabelWidth;
  std::vector<int> bars;
  friend void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }
};

class LabelSpacingTest : public testing::TestWithParam<SpacingCase> {};

TEST_P(LabelSpacingTest, WiderLabelsStandFurtherApart) {
  EXPECT_EQ(BarsOf(PlaceChartLabels(kChart, 128, 256, GetParam().halfLabelWidth)), GetParam().bars);
}

INSTANTIATE_TEST_SUITE_P(ChartLabels, LabelSpacingTest,
                         testing::Values(
                             // After bar b the next must have 64 + 3i - w > 64 + 3b + 1 + w + 10, so 3(i - b) > 2w
                             // + 11. w = 11 lands exactly on it at i - b = 11: that bar does not pass, the next does.
                             SpacingCase{"HalfWidth11", 11, {2, 14, 26, 38, 50, 62, 74, 86, 98, 110, 122}},
                             // w = 10: 3(i - b) > 31, every eleventh bar.
                             SpacingCase{"HalfWidth10", 10, {2, 13, 24, 35, 46, 57, 68, 79, 90, 101, 112, 123}},
                             SpacingCase{"HalfWidth12", 12, {2, 14, 26, 38, 50, 62, 74, 86, 98, 110, 122}}),
                         [](const auto& info) { return info.param.name; });

TEST(ChartLabels, ABinCountBeyondTheArrayRaisesRangeError) {
  EXPECT_THROW(PlaceChartLabels(kChart, 257, 512, 9), ERangeError);
}

}  // namespace
}  // namespace fourier
