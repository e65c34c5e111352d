#pragma once

// The steps of a pass that draw: the paint cycle runs them all, a redraw of the document and
// the click editing some. Each draws one band or the chart from the pass's figures and
// records what it worked out in the context.

#include <optional>

#include "pass/paint_context.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier {

// The pen, brush and font every pass starts with.
void SetUpCanvas(Canvas& canvas);

// Fills Wave[1..SampleCount] from the generator controls and records its working values.
void FillWave(PaintContext& ctx);

// Plots Wave in the top band.
void PlotTopBand(PaintContext& ctx);

// Plots Signal in the middle band.
void PlotMiddleBand(PaintContext& ctx);

// Works out, from Spectrum and without drawing, what the chart shows: the bar amplitudes into
// Wave[2..BinCount] (every one 0 while Zeroed), PeakAmplitude, AmplitudeScale (0 while Zeroed or
// when every amplitude is 0) and the geometry, and returns them (without labels). EOverflow when
// an amplitude or the scale overflows a double.
SpectrumChart MeasureChart(PaintContext& ctx);

// The spectrum the chart shows: Spectrum, or while a window other than the rectangular one is
// chosen (and the signal is not Zeroed) the transform of the signal less its mean, windowed.
const TSampleArray& ChartSpectrum(PaintContext& ctx);

// Measures the chart and draws it in the bottom band, with its labels, in the context's view.
void RedrawChart(PaintContext& ctx);

// The chart on screen before a pass changes the spectrum: its figures and bar amplitudes.
struct ShownChart {
  SpectrumChart Chart;
  TSampleArray Bars;
};
// Measures the chart of `shown` in the context's box, view and window (Form and Wave are left
// alone); none when that fails (a document no pass could have drawn).
std::optional<ShownChart> MeasureShownChart(const PaintContext& ctx, const Document& shown);

// RedrawChart over `shown`, the chart this pass's box and view showed: where only a few bars
// stand at other heights (an edit that keeps the tallest bar, and so the scale), it draws just
// their columns and bar `edited`'s (where a provisional bar may stand), and so a large window
// writes and shows a sliver instead of the whole chart. The pixels are RedrawChart's.
void RedrawChangedBars(PaintContext& ctx, const std::optional<ShownChart>& shown, Int32 edited);

}  // namespace fourier
