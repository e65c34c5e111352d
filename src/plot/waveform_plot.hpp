#pragma once

#include "platform/canvas.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// Draws samples[1..count] as a red line plot in the gray frame Rectangle(x1, y1, x2, y2):
// a time axis along the frame's lower edge with a tick at every tenth sample (a long one with
// its sample number 0, 50, 100, ... under every fifth), the caption "czas [s]", and the curve
// scaled so the samples span 10 % to 90 % of the frame's height. Sample i lies i steps of
// |x2 - x1| / (count + 1) pixels right of the frame's left edge.
// The frame's white fill (the caller's solid white brush) erases the previous plot. Sets only
// the pen colour; relies on the caller for the brush, pen width 1 and the font. Takes the
// samples by value, so the caller's array never changes. Raises ERangeError for count > 512
// (after the frame and axis are drawn) and for coordinates beyond 32 bits, EIntOverflow when
// the integer arithmetic overflows.
void PlotSamples(Canvas& canvas, Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, TSampleArray samples);

}  // namespace fourier
