#pragma once

// An array of samples as a line plot in a framed band: where its time axis's ticks and labels
// go, how samples map to pixels and back, and the drawing made from those.

#include "platform/canvas.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// The time axis along the lower edge of the frame (x1, y1, x2, y2) of a plot of count
// samples: tick k stands 10k + 1 steps of |x2 - x1| / (count + 1) pixels right of x1, where
// sample 10k + 1 lies when x1 is the left edge (the curve is always measured from the left
// edge, so the two part when the corners are given swapped).
struct TimeAxis {
  Int32 X1;
  Int32 Bottom;    // the frame's lower edge, the larger of y1 and y2
  double Step;     // pixels from one sample to the next
  Int32 LastTick;  // ticks k = 0..LastTick (count div 10); none when negative

  struct Tick {
    Int32 X;        // x of the tick
    Int32 Top;      // it runs from Bottom up to here, exclusive: 6 px long, else 3
    bool Labelled;  // every fifth tick is long and carries its sample number
    Int32 Label;    // 10 k
  };
  Tick TickAt(Int32 k) const;
};

// EIntOverflow when |x2 - x1| or count + 1 overflows; for count = -1, EZeroDivide, or
// EInvalidOp when x1 = x2.
TimeAxis TimeAxisOf(Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count);

// The curve's map between samples and pixels: the samples span 10 % to 90 % of the frame's
// height, the smallest on the baseline a tenth of the height above the lower edge.
struct CurveScale {
  Int32 Left;      // the frame's left edge, the smaller of x1 and x2
  Int32 Baseline;  // y of the smallest sample
  double Step;     // pixels from one sample to the next
  double Minimum;  // the smallest sample
  double Scale;    // pixels per unit of sample value

  // x of sample i: Left + Round(i * Step).
  Int32 PixelX(Int32 i) const;
  // y of a sample value: Baseline - Round((value - Minimum) * Scale).
  Int32 PixelY(double value) const;
  // The sample drawn nearest to column x: Round((x - Left) / Step), or 0 when that lies
  // outside 1..count.
  Int32 SampleAt(Int32 x, Int32 count) const;
  // The sample value drawn at row y.
  double ValueAt(Int32 y) const;
};

// The map for samples[1..count] in the frame (x1, y1, x2, y2). ERangeError for count > 512,
// EIntOverflow or ERangeError for coordinates beyond 32 bits.
CurveScale CurveScaleOf(Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, const TSampleArray& samples);

// Draws samples[1..count] as a red line plot in the gray frame Rectangle(x1, y1, x2, y2): the
// time axis with a tick at every tenth sample (a long one with its sample number 0, 50, 100,
// ... centred under every fifth, one pixel below the frame), the caption "czas [s]", and the
// curve. The frame's white fill (the caller's solid white brush) erases the previous plot.
// Sets only the pen colour; relies on the caller for the brush, pen width 1 and the font.
// Takes the samples by value, so the caller's array never changes. Raises ERangeError for
// count > 512 (after the frame and axis are drawn) and for coordinates beyond 32 bits,
// EIntOverflow when the integer arithmetic overflows.
void PlotSamples(Canvas& canvas, Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, TSampleArray samples);

}  // namespace fourier
