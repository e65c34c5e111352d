#pragma once

// Where the three bands of the paint box stand: the generator's waveform on top, the signal
// in the middle, the spectrum chart at the bottom. Everything that draws in a band, hit-tests
// in it or reads a value off it asks here.

#include "plot/chart_geometry.hpp"
#include "plot/pixel_rect.hpp"

namespace fourier {

struct BandLayout {
  Int32 Width;  // of the paint box, in pixels
  Int32 Height;
  Int32 AreaWidth;   // Width - 20: the bands run from x = 10 to AreaWidth + 10
  Int32 AreaHeight;  // Height - 60

  // The whole paint box.
  PixelRect Box() const { return {0, 0, Width, Height}; }
  // Frame of the top band: rows 10 to Round(0.2 * AreaHeight).
  PixelRect TopBand() const;
  // Frame of the middle band: rows Round(0.2 * AreaHeight) + 20 to Round(0.6 * AreaHeight).
  PixelRect MiddleBand() const;
  // The chart of bars 2..binCount in the bottom band (rows Round(0.6 * AreaHeight) + 20 to
  // AreaHeight + 25).
  ChartGeometry Chart(Int32 binCount) const { return ComputeChartGeometry(AreaWidth, AreaHeight, binCount); }
};

// The layout of a paint box of width x height pixels. Sizes below the margins are not
// clamped: the figures become negative and the bands empty or inverted. Each rectangle is
// worked out when asked for; EIntOverflow or ERangeError only for sizes near 32 bits.
BandLayout LayOutBands(Int32 width, Int32 height);

}  // namespace fourier
