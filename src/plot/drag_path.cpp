#include "plot/drag_path.hpp"

#include <algorithm>
#include <cmath>

namespace fourier {

std::vector<DragClick> ColumnsEntered(const ChartGeometry& g, int binCount, int x0, int y0, int x1, int y1) {
  const double width = g.BarWidth.value();
  // 1 and binCount + 1 stand for the ground left and right of the bars. Differences of
  // coordinates are taken in doubles: two ints may lie further apart than an int reaches.
  const auto columnOf = [&](int x) {
    return static_cast<int>(std::clamp(std::floor((static_cast<double>(x) - g.BarOrigin.value()) / width), 1.0,
                                       static_cast<double>(binCount + 1)));
  };
  const int from = columnOf(x0);
  const int to = columnOf(x1);
  std::vector<DragClick> clicks;
  if (from == to) return clicks;
  const int direction = to > from ? 1 : -1;
  for (int bar = from + direction; bar != to + direction; bar += direction) {
    if (bar < 2 || bar > binCount) continue;
    if (bar == to) {
      clicks.push_back({x1, y1});
      break;
    }
    const int left = BarLeftOf(g, bar).value();
    const int x = direction > 0 ? left : left + g.BarWidth.value() - 1;
    const double t = (static_cast<double>(x) - x0) / (static_cast<double>(x1) - x0);
    clicks.push_back({x, static_cast<int>(std::lround(y0 + t * (static_cast<double>(y1) - y0)))});
  }
  return clicks;
}

}  // namespace fourier
