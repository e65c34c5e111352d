/*
 * Walks the bars from left to right and labels those with enough room, carrying the last label's
 * right end from one bar to the next.
 */
#include "plot/chart_labels.hpp"

#include "dsp/harmonics.hpp"

namespace fourier {

ChartLabels PlaceChartLabels(const ChartGeometry& g, Int32 binCount, Int32 sampleCount, Int32 halfLabelWidth) {
  ChartLabels labels;
  if (binCount > static_cast<int32_t>(labels.Items.size())) ThrowRangeError();
  labels.TickBottom = g.ChartBase + 5;
  labels.TextTop = g.ChartBase + 10;
  labels.LastLabelRight = 0;
  for (Int32 i = 2; i <= binCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    // The text starts half a bar right of the edge tested here, so the real gap is wider still.
    if (left - halfLabelWidth > labels.LastLabelRight + 10) {
      const Int32 centre = left + g.BarWidth / 2;
      labels.Items[labels.Count++] = {i, centre, centre - halfLabelWidth, HarmonicPeriod(sampleCount, i - 1)};
      labels.LastLabelRight = centre + halfLabelWidth;
    }
  }
  return labels;
}

}  // namespace fourier
