// The bands of the paint box, worked out by hand.

#include "plot/band_layout.hpp"

#include <gtest/gtest.h>

namespace fourier {
namespace {

// The rectangles are given as left, top, right, bottom. The area is the box less 20 in width and
// 60 in height, so 513 x 480 gives 493 x 420.
struct LayoutCase {
  const char* name;
  int width, height;
  int areaWidth, areaHeight;
  PixelRect top, middle;
  int chartTop, chartBase;
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class BandLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(BandLayoutTest, BandsStandWhereTheFiguresPutThem) {
  const LayoutCase& c = GetParam();
  const BandLayout layout = LayOutBands(c.width, c.height);
  EXPECT_EQ(layout.AreaWidth, c.areaWidth);
  EXPECT_EQ(layout.AreaHeight, c.areaHeight);
  EXPECT_EQ(layout.Box(), (PixelRect{0, 0, c.width, c.height}));
  EXPECT_EQ(layout.TopBand(), c.top);
  EXPECT_EQ(layout.MiddleBand(), c.middle);
  // Only the chart's rows are compared here: its top is 20 below the middle band's bottom (252 +
  // 20 = 272) and its baseline is the area's height plus 25 (420 + 25 = 445).
  EXPECT_EQ(layout.Chart(128).ChartTop, c.chartTop);
  EXPECT_EQ(layout.Chart(128).ChartBase, c.chartBase);
}

// A band's bottom is the rounded share of the area's height taken as a row, without the top margin
// of 10 added. The middle band starts 20 below the top band's bottom, as in 84 + 20 = 104, so a
// rounding step in the first band shifts the start of the second.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandLayoutTest,
    testing::Values(
        // 493 x 420: Round(84) = 84, Round(252) = 252; chart rows 272 to 445.
        LayoutCase{"Box513x480", 513, 480, 493, 420, {10, 10, 503, 84}, {10, 104, 503, 252}, 272, 445},
        // 0.2 * 437 = 87.4 and 0.6 * 437 = 262.2 round down.
        LayoutCase{"Box700x497", 700, 497, 680, 437, {10, 10, 690, 87}, {10, 107, 690, 262}, 282, 462},
        // 0.2 * 443 = 88.6 and 0.6 * 443 = 265.8 round up.
        LayoutCase{"Box120x503", 120, 503, 100, 443, {10, 10, 110, 89}, {10, 109, 110, 266}, 286, 468},
        // Smaller than the margins: negative figures, inverted bands, no failure.
        LayoutCase{"Box0x0", 0, 0, -20, -60, {10, 10, -10, -12}, {10, 8, -10, -36}, -16, -35}),
    [](const auto& info) { return info.param.name; });

TEST(BandLayout, HoldsUpToTheLargest32BitBoxAndRaisesBelowTheSmallest) {
  const BandLayout tall = LayOutBands(100, INT32_MAX);
  EXPECT_EQ(tall.MiddleBand().Bottom, 1288490152);  // Round(0.6 * (2^31 - 61))
  // The margin of 60 comes off before 25 is added, so the baseline stays within 32 bits even for
  // the tallest box.
  EXPECT_EQ(tall.Chart(128).ChartBase, INT32_MAX - 35);
  EXPECT_THROW(LayOutBands(INT32_MIN, 100), EIntOverflow);  // AreaWidth below 32 bits
  // Taking off 60 leaves INT32_MIN - 1, just one below the range.
  EXPECT_THROW(LayOutBands(100, INT32_MIN + 59), EIntOverflow);
}

}  // namespace
}  // namespace fourier
