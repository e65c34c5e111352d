#pragma once

// Where an axis caption goes: 50 pixels left of the frame's right edge, as the lesson's plots
// place "czas [s]" and "okres [s]". A translation may be longer than that, so it ends 2 pixels
// inside the edge instead of running past it.

#include "platform/canvas.hpp"
#include "platform/plot_texts.hpp"

namespace fourier {

inline Int32 CaptionLeft(Canvas& canvas, Int32 right, PlotText caption) {
  const std::string_view text = TextOf(caption);
  if (text == WrittenText(caption)) return right - 50;
  const Int32 width = canvas.TextWidth(text);
  return width > Int32(48) ? right - 2 - width : right - 50;
}

}  // namespace fourier
