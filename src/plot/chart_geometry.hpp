#pragma once

// Where the spectrum chart's box and bars stand. The chart draws its bars at BarLeftOf and the
// click editing hit-tests with BarAt, both from this one geometry, so what is drawn and what is
// hit cannot drift apart.

#include "platform/checked_int.hpp"
#include "plot/pixel_rect.hpp"

namespace fourier {

struct ChartGeometry {
  Int32 ChartBase;   // y of the bars' baseline: AreaHeight + 25
  Int32 BarWidth;    // AreaWidth div BinCount, at least 1
  Int32 BarOrigin;   // bar i covers x = BarOrigin + i * BarWidth up to, not including, the next
  Int32 ChartTop;    // y of the top of the box: Round(AreaHeight * 0.6) + 20
  Int32 ChartRight;  // right end of the last bar
};

// The geometry of a chart of bars 2..BinCount in a drawing area of AreaWidth x AreaHeight,
// centred with the area's margin of 10 pixels. Bars are never narrower than one pixel, so a
// narrow chart runs past the area's right end. Raises EIntOverflow or ERangeError only for
// sizes near the limits of 32 bits.
ChartGeometry ComputeChartGeometry(Int32 AreaWidth, Int32 AreaHeight, Int32 BinCount);

// The chart's box: one bar width wider than the bars on both sides, from ChartTop down to the
// baseline.
PixelRect ChartBox(const ChartGeometry& g);

// Left x of bar i.
inline Int32 BarLeftOf(const ChartGeometry& g, Int32 i) { return g.BarOrigin + g.BarWidth * i; }

// The bar 2..BinCount whose column holds x, when 0 < y <= ChartBase (a click anywhere above
// the baseline in a bar's column counts); 0 when there is none.
Int32 BarAt(const ChartGeometry& g, Int32 BinCount, Int32 x, Int32 y);

}  // namespace fourier
