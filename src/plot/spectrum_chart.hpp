#pragma once

#include "pass/paint_context.hpp"
#include "plot/chart_geometry.hpp"

namespace fourier {

// Computes, from the form's Spectrum, what the chart shows, without drawing: the amplitude
// sqrt(re^2 + im^2) of harmonic i - 1 into Wave[i] for i = 2..BinCount (Wave[1] is left as it
// was), PeakAmplitude, AmplitudeScale = AreaHeight * 0.35 / PeakAmplitude pixels per unit (0
// while Zeroed, and 0 when every amplitude is 0: there is no finite scale, every bar is drawn
// 0 high) and the geometry (ChartBase, BarWidth, BarOrigin, ChartTop, ChartRight). Elements 1
// and 2 of Spectrum play no part. Returns the geometry it stored. EOverflow when an amplitude
// or the scale overflows a double.
ChartGeometry MeasureChart(PaintContext& ctx);

// Draws the amplitude spectrum as a bar chart in the bottom band: a white box with a black
// border, one yellow bar with an olive outline per harmonic 1..BinCount-1, the tallest 35 % of
// AreaHeight high; under the bars, olive ticks and period labels (SampleCount / harmonic, one
// decimal) wherever a label does not crowd the previous one; "okres [s]" inside the box near
// its lower right corner. Measures first (MeasureChart) and leaves the amplitudes, scale and
// geometry in the context. Leaves the brush clear and the pen olive. ERangeError when a bar's
// height does not fit the 32-bit pixel coordinates.
void DrawSpectrum(PaintContext& ctx);

}  // namespace fourier
