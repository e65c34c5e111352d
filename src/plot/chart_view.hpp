#pragma once

// What the spectrum chart's bars show. Amplitude is the lesson's own chart and the default;
// the others are chosen in the window's menu.

namespace fourier {

enum class ChartView {
  Amplitude,  // bar height proportional to the harmonic's amplitude, the tallest 35 % of the area
  Phase,      // bars from the box's middle line, up for a positive phase, down for a negative one
  Decibel,    // bar height by 20 log10(amplitude / peak) over 60 dB, the peak at full height
};

}  // namespace fourier
