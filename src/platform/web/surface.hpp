#pragma once

// What the web canvas draws with: an HTML <canvas> 2D context, seen in device pixels. Every
// shape arrives here as whole device rectangles, so nothing is anti-aliased and a pass looks
// the same at any zoom; only the texts are rendered by the browser. An interface, so that the
// rasterising rules of WebCanvas can be checked without a browser.

#include <cstdint>
#include <string_view>

namespace fourier {

// 0xRRGGBB.
using Rgb24 = uint32_t;

struct FontMetrics {
  int ascent = 0;  // logical pixels from the cell's top to the baseline
  int height = 0;  // the text cell's height in logical pixels
};

class Surface2D {
 public:
  virtual ~Surface2D() = default;

  // Fills the device pixels [x, x + w) x [y, y + h) with the colour, opaque.
  virtual void FillRect(int x, int y, int w, int h, Rgb24 color) = 0;
  // Draws the text with its baseline's left end at device pixel (x, baseline), in `family` at
  // `devicePixels` device pixels, clipped to [clipX, clipX + clipW) x [clipY, clipY + clipH)
  // when clipW > 0.
  virtual void FillText(std::string_view text, int x, int baseline, std::string_view family, double devicePixels,
                        Rgb24 color, int clipX, int clipY, int clipW, int clipH) = 0;
  // The text's advance in logical pixels at `pixels` logical pixels, rounded.
  virtual int MeasureText(std::string_view text, std::string_view family, int pixels) = 0;
  virtual FontMetrics Metrics(std::string_view family, int pixels) = 0;
};

}  // namespace fourier
