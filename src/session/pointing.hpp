#pragma once

// What a point of the paint box lies on: a sample of the top band (the generator's waveform),
// a sample of the middle band (the signal), or a harmonic's bar column in the chart. The hit
// test asks the same layout the drawing used.

#include <optional>

#include "plot/chart_geometry.hpp"
#include "plot/pixel_rect.hpp"

namespace fourier {

// The paint box's size in its own pixels.
struct BoxSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

struct Pointed {
  enum class Kind { Nothing, Harmonic, Generator, Signal };
  Kind What = Kind::Nothing;
  int Index = 0;  // the harmonic 1..127, or the sample 1..256
  friend bool operator==(const Pointed&, const Pointed&) = default;
};

// What lies under (x, y): a sample in the top or middle band, otherwise the harmonic whose bar
// column holds the point at or above the chart's baseline, as a click there would edit it.
// Nothing for a box too large for the layout's arithmetic.
Pointed PointAt(BoxSize box, int x, int y);

// The harmonic a click at (x, y) edits: the one whose bar column holds the point at or above
// the baseline; 0 for none.
int HarmonicUnder(BoxSize box, int x, int y);
// The same on the chart of the box, laid out already (a drag's clicks share one).
int HarmonicUnder(const ChartGeometry& chart, int x, int y);

// The column of harmonic h's bar, from the top of the chart's box to its baseline, both
// included (Bottom is the row after the baseline); none when the box is too small to hold a
// chart.
std::optional<PixelRect> HarmonicColumn(BoxSize box, int h);

}  // namespace fourier
