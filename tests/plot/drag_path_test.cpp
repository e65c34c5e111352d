// The clicks of a drag's moves: one per bar column entered, at the path's height there.

#include "plot/drag_path.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fourier {
namespace {

// 513 x 480: bars 3 px wide, bar i from x = 64 + 3 i to 66 + 3 i, bar 128 ending at 450.
const ChartGeometry kChart = ComputeChartGeometry(493, 420, 128);

struct MoveCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<DragClick> clicks;
};

class DragPathTest : public testing::TestWithParam<MoveCase> {};

TEST_P(DragPathTest, EntersEachColumnOnceAtThePathsHeight) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(ColumnsEntered(kChart, 128, c.x0, c.y0, c.x1, c.y1), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DragPathTest,
    testing::Values(MoveCase{"StaysInItsColumn", 70, 100, 72, 50, {}},
                    MoveCase{"RightAcrossThree", 71, 100, 80, 100, {{73, 100}, {76, 100}, {80, 100}}},
                    // Entered at x = 73 and 76: 2/9 and 5/9 of the way down from 100 to 10.
                    MoveCase{"DiagonalInterpolates", 71, 100, 80, 10, {{73, 80}, {76, 50}, {80, 10}}},
                    // Leftwards, each column is entered at its right edge.
                    MoveCase{"LeftwardsAtRightEdges", 80, 10, 71, 100, {{78, 30}, {75, 60}, {71, 100}}},
                    MoveCase{"FromTheGroundOnTheLeft", 10, 100, 74, 100, {{70, 100}, {74, 100}}},
                    MoveCase{"OffTheRightEnd", 446, 445, 500, 445, {{448, 445}}},
                    MoveCase{"AlongTheGroundOnly", 0, 5, 60, 5, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
