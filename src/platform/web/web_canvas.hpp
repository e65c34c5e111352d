#pragma once

// The Canvas on an HTML <canvas>, with the pixel rules of the Qt canvas (platform/qt): shapes
// are rasterised here in logical pixels, one logical pixel becoming the block of device pixels
// floor(x * ratio) .. floor((x + 1) * ratio), and handed to the surface as whole device
// rectangles, so the rules of Canvas hold at any device-pixel ratio and stay sharp. A line is
// Bresenham's from the pen position without its end point, sent as horizontal runs. Texts are
// measured and drawn by the browser in the font named, at the points' pixel height at 96 dpi
// (8 pt is 11 px), "Liberation Sans" standing in for a family the browser lacks.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/canvas.hpp"
#include "platform/web/surface.hpp"

namespace fourier {

class WebCanvas : public Canvas {
 public:
  explicit WebCanvas(Surface2D& surface) : surface_(surface) {}

  // Starts drawing on a surface of width x height device pixels at `ratio` device pixels to
  // the logical one; with no area every drawing call does nothing while TextWidth still
  // measures.
  void Begin(int width, int height, double ratio);
  void End() { drawing_ = false; }

  // The RGB value a named colour is drawn with: the desktop's, clBtnFace being the light grey
  // of its window background.
  static Rgb24 RgbOf(TColor color);
  // A size in points as a pixel height at 96 dots per inch, rounded (8 pt is 11 px).
  static int PointsToPixels(int32_t points);

  void SetPenColor(TColor color) override { pen_ = RgbOf(color); }
  void SetPenWidth(Int32 width) override { penWidth_ = width.value(); }
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;
  void SetFontSize(Int32 points) override;
  void SetFontColor(TColor color) override { fontColor_ = RgbOf(color); }
  void SetFontName(std::string_view name) override;
  void SetFontStyle(TFontStyle) override {}  // regular is the only style drawn

  void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) override;
  void MoveTo(Int32 x, Int32 y) override;
  void LineTo(Int32 x, Int32 y) override;
  void TextOut(Int32 x, Int32 y, std::string_view text) override;
  Int32 TextWidth(std::string_view text) override;

 private:
  // The device column (or row) where logical pixel `logical` starts, clipped to 0..limit.
  int Device(int64_t logical, int limit) const;
  // Fills the logical pixels [left, right) x [top, bottom), clipped to the surface.
  void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, Rgb24 color);
  // Paints the pen's squares of `width` logical pixels around (x0..x1, y): one run of a line.
  void PlotRun(int64_t x0, int64_t x1, int64_t y, int64_t width);
  void ApplyFont();

  Surface2D& surface_;
  bool drawing_ = false;
  int width_ = 0;  // device pixels
  int height_ = 0;
  double ratio_ = 1;

  Rgb24 pen_ = 0x000000;
  int32_t penWidth_ = 1;
  Rgb24 brush_ = 0xffffff;
  bool brushSolid_ = true;
  Rgb24 fontColor_ = 0x000000;
  int32_t fontPoints_ = 8;
  std::string fontName_ = "Arial";
  bool fontDirty_ = true;
  int fontPixels_ = 11;
  FontMetrics metrics_;
  // The widths measured in the font of now: the plots measure the same labels pass after pass.
  std::unordered_map<std::string, int> widths_;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
};

}  // namespace fourier
