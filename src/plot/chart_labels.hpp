#pragma once

// Where the spectrum chart's period labels go: under a bar whenever its label does not crowd
// the previous one, each with a tick at the bar's centre.

#include <array>

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"
#include "plot/chart_geometry.hpp"

namespace fourier {

struct ChartLabel {
  Int32 Bar;          // the bar it stands under, 2..binCount
  Int32 TickX;        // x of the tick: the bar's centre
  Int32 TextX;        // left x of the text: TickX less half the width of "00.0"
  double Period = 0;  // the value it shows: the period of harmonic Bar - 1 in samples
};

struct ChartLabels {
  Int32 TickBottom;      // ticks run from the baseline down to here, exclusive: ChartBase + 5
  Int32 TextTop;         // top of the texts: ChartBase + 10
  Int32 LastLabelRight;  // right end of the last label; 0 when there is none
  int32_t Count = 0;
  std::array<ChartLabel, TSampleArray::kHigh / 2> Items;  // bars in increasing order

  const ChartLabel* begin() const { return Items.data(); }
  const ChartLabel* end() const { return Items.data() + Count; }
};

// The text whose width, halved, centres every label.
inline constexpr const char* kLabelWidthSample = "00.0";

// Labels for bars 2..binCount of a chart of sampleCount samples, centred with halfLabelWidth
// (half the width of kLabelWidthSample, not of their own texts): bar i gets one when its left
// edge less halfLabelWidth lies more than 10 pixels right of the previous label's right end.
// ERangeError for a binCount above 256; EIntOverflow only for geometry near 32 bits.
ChartLabels PlaceChartLabels(const ChartGeometry& g, Int32 binCount, Int32 sampleCount, Int32 halfLabelWidth);

}  // namespace fourier
