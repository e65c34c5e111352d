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
  if (!(0 < y && y <= g.ChartBase)) return 0;
  for (Int32 i = 2; i <= BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    if (left <= x && x < left + g.BarWidth) return i;
  }
  return 0;
}

}  // namespace fourier
