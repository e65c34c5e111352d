// Where the chart's bars stand and which bar a click hits, worked out by hand for a drawing
// area of 493 x 420 (a 513 x 480 paint box): bars 3 px wide from x = 64 + 3i, baseline 445,
// box top 272.

#include "plot/chart_geometry.hpp"

#include <gtest/gtest.h>

namespace fourier {
namespace {

struct GeometryCase {
  const char* name;
  int areaWidth;
  int areaHeight;
  ChartGeometry expected;
  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class ChartGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(ChartGeometryTest, BarsAreCentredAtLeastOnePixelWide) {
  const ChartGeometry g = ComputeChartGeometry(GetParam().areaWidth, GetParam().areaHeight, 128);
  const ChartGeometry& e = GetParam().expected;
  EXPECT_EQ(g.ChartBase, e.ChartBase);
  EXPECT_EQ(g.BarWidth, e.BarWidth);
  EXPECT_EQ(g.BarOrigin, e.BarOrigin);
  EXPECT_EQ(g.ChartTop, e.ChartTop);
  EXPECT_EQ(g.ChartRight, e.ChartRight);
}

INSTANTIATE_TEST_SUITE_P(Chart, ChartGeometryTest,
                         testing::Values(
                             // 493 div 128 = 3; (493 - 384) div 2 + 10 = 64; Round(252) + 20; 3 * 129 + 64.
                             GeometryCase{"Area493x420", 493, 420, {445, 3, 64, 272, 451}},
                             GeometryCase{"Area200", 200, 420, {445, 1, 46, 272, 175}},
                             // 100 div 128 = 0, raised to 1: the bars run past the area's right end.
                             GeometryCase{"Area100", 100, 420, {445, 1, -4, 272, 125}},
                             // A paint box smaller than its margins: negative figures, no failure.
                             GeometryCase{"NegativeArea", -20, -60, {-35, 1, -64, -16, 65}}),
                         [](const auto& info) { return info.param.name; });

TEST(ChartGeometry, TheBoxIsOneBarWidthWiderThanTheBarsOnBothSides) {
  const ChartGeometry g = ComputeChartGeometry(493, 420, 128);
  EXPECT_EQ(ChartBox(g), (PixelRect{67, 272, 454, 445}));
  EXPECT_EQ(BarLeftOf(g, 2), 70);
  EXPECT_EQ(BarLeftOf(g, 128), 448);
}

TEST(ChartGeometry, SizesNear32BitsRaise) {
  EXPECT_THROW(ComputeChartGeometry(493, INT32_MAX - 20, 128), EIntOverflow);  // the baseline
  EXPECT_THROW(ComputeChartGeometry(INT32_MIN, 420, 128), EIntOverflow);
}

struct HitCase {
  const char* name;
  int areaWidth;
  int x, y;
  int bar;  // 0: none
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheBarWhoseColumnHoldsTheClick) {
  const ChartGeometry g = ComputeChartGeometry(GetParam().areaWidth, 420, 128);
  EXPECT_EQ(BarAt(g, 128, GetParam().x, GetParam().y), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, HitTest,
    testing::Values(HitCase{"LeftOfBar2", 493, 69, 300, 0}, HitCase{"Bar2Left", 493, 70, 300, 2},
                    HitCase{"Bar2Middle", 493, 71, 300, 2}, HitCase{"Bar2Right", 493, 72, 300, 2},
                    HitCase{"Bar3", 493, 73, 300, 3}, HitCase{"Bar128Left", 493, 448, 300, 128},
                    HitCase{"Bar128Right", 493, 450, 300, 128}, HitCase{"RightOfBar128", 493, 451, 300, 0},
                    HitCase{"OnTheBaseline", 493, 71, 445, 2}, HitCase{"BelowTheBaseline", 493, 71, 446, 0},
                    HitCase{"TopRowOfTheBox", 493, 71, 1, 2},  // any height above the baseline counts
                    HitCase{"YZero", 493, 71, 0, 0}, HitCase{"YNegative", 493, 71, -3, 0},
                    // 100 px: bars one pixel wide from x = -4 + i, as drawn.
                    HitCase{"NarrowBar4", 100, 0, 300, 4}, HitCase{"NarrowBar128", 100, 124, 300, 128},
                    HitCase{"NarrowPastTheLast", 100, 125, 300, 0},
                    // Left of the bars' origin, where the column's number would round towards 0.
                    HitCase{"NarrowBar2", 100, -2, 300, 2}, HitCase{"NarrowLeftOfBar2", 100, -3, 300, 0},
                    HitCase{"NarrowLeftOfTheOrigin", 100, -5, 300, 0},
                    HitCase{"FarLeft", 493, INT32_MIN, 300, 0}, HitCase{"FarRight", 493, INT32_MAX, 300, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
