#include "plot/chart_labels.hpp"

#include "dsp/harmonics.hpp"

namespace fourier {

ChartLabels PlaceChartLabels(const ChartGeometry& g, Int32 BinCount, Int32 SampleCount, Int32 HalfLabelWidth) {
  ChartLabels labels;
  if (BinCount > static_cast<int32_t>(labels.Items.size())) ThrowRangeError();
  labels.HalfLabelWidth = HalfLabelWidth;
  labels.TickBottom = g.ChartBase + 5;
  labels.TextTop = g.ChartBase + 10;
  labels.LastLabelRight = 0;
  for (Int32 i = 2; i <= BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    if (left - HalfLabelWidth > labels.LastLabelRight + 10) {
      const Int32 centre = left + g.BarWidth / 2;
      labels.Items[labels.Count++] = {i, centre, centre - HalfLabelWidth, HarmonicPeriod(SampleCount, i - 1)};
      labels.LastLabelRight = centre + HalfLabelWidth;
    }
  }
  return labels;
}

}  // namespace fourier
