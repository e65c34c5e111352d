#pragma once

// The scales of the phase and decibel views: value to pixels for the bars, pixels to value for
// a click, one object each, so that what is drawn and what a click sets cannot disagree.

#include "platform/checked_int.hpp"
#include "plot/chart_geometry.hpp"

namespace fourier {

// Phase in degrees, -180..180, over the box's half height either side of its middle line.
struct PhaseScale {
  Int32 Middle;       // y of the middle line
  double HalfHeight;  // pixels for 180 degrees

  // Pixels from the middle line up to the bar's end (negative: down) for a phase in degrees.
  Rounded Offset(double degrees) const;
  // The phase in degrees a click at row y asks for, clamped to -180..180.
  double PhaseAt(Int32 y) const;
};

// The phase scale of a chart: the middle line halfway between the box's top and the baseline.
PhaseScale ScalePhase(const ChartGeometry& g);

// Levels in decibels against the peak amplitude over a 60 dB range: the peak stands at the
// amplitude view's full height (35 % of the drawing area), -60 dB and below on the baseline.
struct DecibelScale {
  double Peak;        // the amplitude at 0 dB
  double FullHeight;  // pixels for 0 dB

  static constexpr double kRange = 60;

  // Bar height in pixels for an amplitude; 0 at -60 dB and below, and for amplitude 0.
  Rounded BarHeight(double amplitude) const;
  // The amplitude a bar `pixels` high stands for: 0 on the baseline and below.
  double AmplitudeAt(Int32 pixels) const;
};

// The decibel scale for a chart of peak amplitude `peak` in a drawing area AreaHeight high.
DecibelScale ScaleDecibels(double peak, Int32 AreaHeight);

}  // namespace fourier
