#pragma once

// The amplitude spectrum as a bar chart in the bottom band, drawn from values worked out
// beforehand: the geometry, the scale, the labels and each bar's amplitude.

#include "dsp/harmonics.hpp"  // kLeastPhasedAmplitude
#include "platform/canvas.hpp"
#include "platform/sample_array.hpp"
#include "plot/chart_geometry.hpp"
#include "plot/chart_labels.hpp"
#include "plot/chart_scale.hpp"
#include "plot/view_scales.hpp"

namespace fourier {

struct SpectrumChart {
  Int32 BinCount;  // bars 2..BinCount show harmonics 1..BinCount - 1
  ChartGeometry Geometry;
  ChartScale Scale;
  ChartLabels Labels;
};

// The phase view: each bar stands from the box's middle line (drawn gray), up for a positive
// phase, down for a negative one, degrees[i] of -180..180 over the half height; harmonics whose
// amplitude is not above kLeastPhasedAmplitude of the peak get no bar (the phase of rounding
// noise teaches nothing). "faza [deg]" in the box's top left corner. Otherwise as DrawSpectrum.
void DrawPhaseChart(Canvas& canvas, const SpectrumChart& chart, const PhaseScale& scale, const TSampleArray& degrees,
                    const TSampleArray& amplitudes);

// The decibel view: bar heights by the scale, from the baseline. Otherwise as DrawSpectrum.
void DrawDecibelChart(Canvas& canvas, const SpectrumChart& chart, const DecibelScale& scale,
                      const TSampleArray& amplitudes);

// Clears the column of bar i inside the box to white and stands a provisional bar in it, red
// on yellow, from the baseline up to row top, but no higher than the box's top: what a click
// at that height asks for, shown until the chart is redrawn.
void DrawProvisionalBar(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 top);

// Half the width of the labels' sample text in the canvas's current font.
Int32 HalfLabelWidthOn(Canvas& canvas);

// Draws the chart: a white box with a black border, one yellow bar with an olive outline per
// bar i = 2..BinCount, amplitudes[i] high by the scale, rising from the baseline; under the
// bars the olive ticks and period labels (one decimal, at least 4 characters, on white); last
// "okres [s]" inside the box near its lower right corner, over the bars on a transparent
// ground. The box's white fill erases the previous chart. Relies on the caller for pen width
// 1 and the font; leaves the brush clear and the pen olive. ERangeError when a bar's top does
// not fit 32 bits.
void DrawSpectrum(Canvas& canvas, const SpectrumChart& chart, const TSampleArray& amplitudes);

// Draws again the column of bar i of DrawSpectrum's chart within the box: the box's top and
// bottom edges, its white ground and the bar. The pixels come out as DrawSpectrum's where the column
// lies off the "okres [s]" caption (PeriodCaptionColumns), so after an edit that changed a few
// bars only their columns need drawing. Leaves the pen olive and the brush yellow.
void DrawBarColumn(Canvas& canvas, const SpectrumChart& chart, Int32 i, const TSampleArray& amplitudes);

// Draws again the rows of bar i's column that differ between a bar `was` pixels high and one
// `now` pixels high (both at least 0, both below the box's top): from the taller top down to
// the lower one's top row, or to the baseline when one is 0 high. The pixels come out as
// DrawSpectrum's of the bar `now` high where those rows lie off the caption (PeriodCaption).
void DrawBarChange(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 was, Int32 now);

// Draws again the rows [from, to) of bar i's column within the box, for a bar `now` pixels
// high, as DrawSpectrum draws them off the caption.
void DrawBarRows(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 now, Int32 from, Int32 to);

// The part of the box [Left, Right) x [Top, Bottom) the chart's "okres [s]" caption may blend
// into, with a margin for the glyphs' overhang.
struct CaptionArea {
  Int32 Left;
  Int32 Right;
  Int32 Top;
  Int32 Bottom;
  bool Meets(Int32 left, Int32 right, Int32 top, Int32 bottom) const {
    return left < Right && Left < right && top < Bottom && Top < bottom;
  }
};
CaptionArea PeriodCaption(Canvas& canvas, const ChartGeometry& g);

// Draws again what DrawSpectrum draws within the caption's area, its bars' rows there and the
// caption over them, so that a change under the caption needs no whole chart. False, drawing
// nothing, where that area reaches the box's edge or a bar of the scale leaves the box.
bool DrawCaptionArea(Canvas& canvas, const SpectrumChart& chart, const TSampleArray& amplitudes,
                     const CaptionArea& area);

}  // namespace fourier
