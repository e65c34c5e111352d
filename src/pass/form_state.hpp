#pragma once

// The state the main window keeps for the whole run: the pending paint request and the two
// signal arrays. A new window starts with everything zero, so its first paint is a restart.

#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// Paint requests, recorded in FormState::Mode by the window's handlers and carried out by one
// pass of the paint cycle.
inline constexpr int32_t ModeRestart = 0;   // clear, refill Signal, draw everything
inline constexpr int32_t ModeWaveform = 1;  // regenerate the waveform, replot the top band
inline constexpr int32_t ModeIdle = 2;      // nothing pending
inline constexpr int32_t ModeAdd = 3;       // add the waveform to Signal, replot signal and spectrum
inline constexpr int32_t ModeNoise = 4;     // add noise to Signal, then draw as a restart without refill
inline constexpr int32_t ModeEdit = 5;      // edit the harmonic under (ClickX, ClickY)
inline constexpr int32_t ModeRelayout = 6;  // new size: clear and redraw everything from Signal as it is

struct FormState {
  Int32 Mode = ModeRestart;
  Int32 ClickX = 0;       // last mouse press in Ramka, pixels from its left edge
  Int32 ClickY = 0;       // ... from its top edge, growing downwards
  bool Zeroed = false;    // reset by "&Zeruj" and nothing added since
  TSampleArray Signal;    // the working signal, elements 1..256
  TSampleArray Spectrum;  // its packed forward transform (see dsp/fft.hpp)
};

}  // namespace fourier
