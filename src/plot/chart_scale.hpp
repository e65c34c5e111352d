#pragma once

// The spectrum chart's vertical scale: the tallest bar is 35 % of the drawing area's height.
// The chart maps amplitudes to bar heights with it, and a click maps a height back to the
// factor that gives a bar that height, so the two use the same pixels per unit.

#include "platform/checked_int.hpp"

namespace fourier {

struct ChartScale {
  double PeakAmplitude;   // the largest amplitude shown
  double AmplitudeScale;  // pixels per amplitude unit; 0 draws every bar 0 high

  // Height in pixels of the bar of an amplitude: Round(AmplitudeScale * amplitude).
  Rounded BarHeight(double amplitude) const;

  // The factor that makes the bar of `amplitude` `pixels` high, stored as a double:
  // pixels / (AmplitudeScale * amplitude + 1e-30). The 1e-30 keeps the divisor from zero, so
  // the factor of a zero amplitude is finite and the amplitude stays zero. (In a drawing area
  // of negative height the scale is negative, and so is the factor.)
  double RatioToHeight(Int32 pixels, double amplitude) const;
};

// The scale for a chart of peak amplitude `peak` in a drawing area AreaHeight pixels high:
// AreaHeight * 0.35 / peak pixels per unit (0.35 in extended precision). 0 when `flat` (the
// pass asks for it while the signal is Zeroed), and 0 when the peak is 0 (every amplitude
// zero: there is no finite scale and every bar is drawn 0 high). EOverflow when the scale does
// not fit a double.
ChartScale ScaleChart(double peak, Int32 AreaHeight, bool flat);

}  // namespace fourier
