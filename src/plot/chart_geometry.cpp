#include "plot/chart_geometry.hpp"

namespace fourier {

ChartGeometry ComputeChartGeometry(Int32 AreaWidth, Int32 AreaHeight, Int32 BinCount) {
  ChartGeometry g;
  g.ChartBase = AreaHeight + 25;
  g.BarWidth = AreaWidth / BinCount;
  if (g.BarWidth < 1) g.BarWidth = 1;
  // Half the width that the bars leave free, plus the area's margin.
  g.BarOrigin = (AreaWidth - g.BarWidth * BinCount) / 2 + 10;
  g.ChartTop = Round(AreaHeight.value() * 0.6L) + 20;
  g.ChartRight = g.BarWidth * (BinCount + 1) + g.BarOrigin;
  return g;
}

PixelRect ChartBox(const ChartGeometry& g) {
  return {g.BarOrigin + g.BarWidth, g.ChartTop, g.ChartRight + g.BarWidth, g.ChartBase};
}

Int32 BarAt(const ChartGeometry& g, Int32 BinCount, Int32 x, Int32 y) {
  if (!(0 < y && y <= g.ChartBase) || g.BarWidth < Int32(1)) return 0;
  // Bar i covers BarOrigin + i * BarWidth up to the next bar: the column's number, worked in
  // 64 bits and rounded down, is the bar's (a drag asks at every column it crosses).
  const int64_t offset = int64_t{x.value()} - g.BarOrigin.value();
  if (offset < 0) return 0;
  const int64_t i = offset / g.BarWidth.value();
  if (i < 2 || i > BinCount.value()) return 0;
  return static_cast<int32_t>(i);
}

}  // namespace fourier
