#pragma once

// The pending paint request: what the window's handlers ask the next pass of the paint cycle
// to do, and where the last press in the paint box was.

#include <cstdint>

#include "platform/checked_int.hpp"

namespace fourier {

// The request codes; their values are fixed.
enum class PaintMode : int32_t {
  ModeRestart = 0,      // clear, refill Signal, draw everything
  ModeWaveform = 1,     // regenerate the waveform, replot the top band
  ModeIdle = 2,         // nothing pending
  ModeAdd = 3,          // add the waveform to Signal, replot signal and spectrum
  ModeNoise = 4,        // add noise to Signal, then draw as a restart without refill
  ModeEdit = 5,         // edit the harmonic under (ClickX, ClickY)
  ModeRelayout = 6,     // new size: clear and redraw the document as it is
  ModeRedraw = 7,       // clear and draw everything from the document as it is (undo, a new view)
  ModeSetHarmonic = 8,  // set one harmonic's two parts, then rebuild the signal as an edit does
  ModeReplace = 9,      // another document in the place of the one shown (undo, a typed term):
                        // the middle band and the bars that changed drawn, the top band kept
};
using enum PaintMode;

// The highest request code: the codes run from ModeRestart up to it without a gap. A new code
// is added after the last one and moves this with it, so that whatever walks every request
// (the fuzz targets do) takes the new one in.
inline constexpr PaintMode kLastPaintMode = ModeReplace;
static_assert(static_cast<int32_t>(ModeRestart) == 0);

struct PaintRequest {
  PaintMode Mode = ModeRestart;
  Int32 ClickX = 0;  // last mouse press in Ramka, pixels from its left edge
  Int32 ClickY = 0;  // ... from its top edge, growing downwards
  // ModeSetHarmonic: the harmonic (1..127) and its new real and imaginary parts.
  Int32 Harmonic = 0;
  double Re = 0;
  double Im = 0;
  // ModeEdit and ModeSetHarmonic: the signal keeps its scale (rebuilt exactly from the
  // spectrum, not rescaled to a peak-to-peak range of 5), so no other harmonic changes.
  bool KeepScale = false;
};

}  // namespace fourier
