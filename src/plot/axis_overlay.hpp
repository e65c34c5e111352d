#pragma once

// Axes to read the picture by, drawn over it (never into it): value scales on the two signal
// bands, harmonic numbers under the chart, phase marks in the phase view and levels in the
// decibel view, and a curve drawn faintly in the middle band (the signal before the last
// edit). Every position comes from the scale the drawing itself used, so a mark stands where
// its value is drawn.

#include <string>
#include <vector>

#include <optional>

#include "dsp/window_function.hpp"
#include "platform/sample_array.hpp"
#include "plot/chart_view.hpp"

namespace fourier {

struct OverlayTick {
  int X1, Y1, X2, Y2;  // the tick's line, both ends included
  std::string Label;   // written with a dot, as the plots' own labels are; may be empty
  int LabelX, LabelY;  // the label's left end and its vertical middle
  friend bool operator==(const OverlayTick&, const OverlayTick&) = default;
};

struct OverlayPoint {
  int X, Y;
  friend bool operator==(const OverlayPoint&, const OverlayPoint&) = default;
};

struct OverlayRect {
  int Left, Top, Right, Bottom;  // Right and Bottom excluded
  friend bool operator==(const OverlayRect&, const OverlayRect&) = default;
};

struct AxisOverlay {
  std::vector<OverlayTick> Ticks;
  std::vector<OverlayPoint> Ghost;        // a polyline; empty for none
  std::vector<OverlayPoint> WindowShape;  // a polyline; empty for none
  std::vector<OverlayPoint> Target;       // a polyline: a challenge's target; empty for none
  std::optional<OverlayRect> Unfinished;  // shaded: the waveform's unfinished period
  friend bool operator==(const AxisOverlay&, const AxisOverlay&) = default;
};

// The overlay of a width x height paint box showing `wave` (top band), `signal` (middle band)
// and the chart of `spectrum` in `view`; `ghost` is drawn in the middle band by the signal's
// own scale when not null. The harmonic numbers are spaced for digits `digitWidth` pixels wide
// in the overlay's font. Empty for a
// box too small for the bands, or too large for the layout's arithmetic.
AxisOverlay AxesOf(int width, int height, const TSampleArray& wave, const TSampleArray& signal,
                   const TSampleArray& spectrum, bool zeroed, ChartView view, const TSampleArray* ghost,
                   int digitWidth);

// `samples` drawn in the middle band by the scale of `signal`'s curve there, clipped to the
// band: one point per sample. Empty for a box without bands.
std::vector<OverlayPoint> CurveOver(int width, int height, const TSampleArray& signal, const TSampleArray& samples);

// The window's shape over the middle band: sample n at the curve's column, value 0 on the
// band's lower edge and 1 on its upper edge. Empty for the rectangular window and a box
// without bands.
std::vector<OverlayPoint> WindowShapeOf(int width, int height, WindowFunction window);

// The part of the top band past the last whole period of a waveform `period` samples long,
// where the 256 samples cut it; none when the period divides 256 (or the box has no band).
std::optional<OverlayRect> UnfinishedPeriodOf(int width, int height, double period);

// Whether a period leaves an unfinished one in 256 samples (does not divide 256).
bool LeavesUnfinishedPeriod(double period);

// The values 1, 2 or 5 times a power of ten apart that lie in [low, high], at most about
// `most` of them; one value, low, when low == high.
std::vector<double> NiceValues(double low, double high, int most);

}  // namespace fourier
