#pragma once

// The surface of the page's <canvas>: its 2D context, set by the page as Module.fourierCanvas
// before the first pass. Built only by emscripten.

#include "platform/web/surface.hpp"

namespace fourier {

class HtmlSurface : public Surface2D {
 public:
  void FillRect(int x, int y, int w, int h, Rgb24 color) override;
  void FillText(std::string_view text, int x, int baseline, std::string_view family, double devicePixels,
                Rgb24 color, int clipX, int clipY, int clipW, int clipH) override;
  int MeasureText(std::string_view text, std::string_view family, int pixels) override;
  FontMetrics Metrics(std::string_view family, int pixels) override;
};

}  // namespace fourier
