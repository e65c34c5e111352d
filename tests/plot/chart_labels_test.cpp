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

TEST(ChartLabels, WiderLabelsStandFurtherApart) {
  // HalfLabelWidth 12 (6 px a character): every twelfth bar.
  EXPECT_EQ(BarsOf(PlaceChartLabels(kChart, 128, 256, 12)),
            (std::vector<int>{2, 14, 26, 38, 50, 62, 74, 86, 98, 110, 122}));
}

TEST(ChartLabels, ABinCountBeyondTheArrayRaisesRangeError) {
  EXPECT_THROW(PlaceChartLabels(kChart, 257, 512, 9), ERangeError);
}

}  // namespace
}  // namespace fourier
