/*
 * Turns the plots' drawing calls into filled rectangles and texts on a Surface2D. The setters only
 * record state; Rectangle and LineTo come down to Fill, which maps logical edges to device pixels
 * through Device and drops what is empty. Drawing happens only between a Begin with a non-empty
 * size and End. A font change takes effect late, in ApplyFont, which TextWidth calls, so measuring
 * also works outside a pass.
 */
#include "platform/web/web_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace fourier {

Rgb24 WebCanvas::RgbOf(TColor color) {
  switch (color) {
    case TColor::clBlack: return 0x000000;
    case TColor::clWhite: return 0xffffff;
    case TColor::clRed: return 0xff0000;
    case TColor::clYellow: return 0xffff00;
    case TColor::clGray: return 0x808080;
    case TColor::clOlive: return 0x808000;
    case TColor::clBtnFace: return 0xefefef;  // the desktop palette's window background
    case TColor::clWindowText: return 0x000000;
  }
  return 0x000000;
}

int WebCanvas::PointsToPixels(int32_t points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// A ratio that is zero, negative or NaN counts as 1. Pen, brush, font and the measured widths
// carry over from the pass before.
void WebCanvas::Begin(int width, int height, double ratio) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  ratio_ = ratio > 0 ? ratio : 1;
  drawing_ = width_ > 0 && height_ > 0;
}

// A colour also makes the brush solid again, so a caller that wants a clear brush must set the
// style after the colour.
void WebCanvas::SetBrushColor(TColor color) {
  brush_ = RgbOf(color);
  brushSolid_ = true;
}

void WebCanvas::SetBrushStyle(TBrushStyle style) {
  brushSolid_ = style == TBrushStyle::bsSolid;
  // The colour is reset too, so going back to bsSolid without naming a colour fills white.
  if (style == TBrushStyle::bsClear) brush_ = RgbOf(TColor::clWhite);
}

void WebCanvas::SetFontSize(Int32 points) {
  if (points.value() == fontPoints_) return;
  fontPoints_ = points.value();
  fontDirty_ = true;
}

void WebCanvas::SetFontName(std::string_view name) {
  if (name == fontName_) return;
  fontName_ = name;
  fontDirty_ = true;
}

void WebCanvas::ApplyFont() {
  if (!fontDirty_) return;
  fontPixels_ = std::max(1, PointsToPixels(fontPoints_));
  metrics_ = surface_.Metrics(fontName_, fontPixels_);
  // The cache is keyed by the text alone, so widths of the previous font must go.
  widths_.clear();
  fontDirty_ = false;
}

int WebCanvas::Device(int64_t logical, int limit) const {
  // Logical pixel x covers the device columns floor(x * ratio) up to floor((x + 1) * ratio).
  const int64_t device =
      ratio_ == 1 ? logical : static_cast<int64_t>(std::floor(static_cast<double>(logical) * ratio_));
  // Neighbouring pixels share the same floored edge, so they neither overlap nor leave a gap: at
  // ratio 1.5, logical pixels 0, 1 and 2 cover device columns 0..1, 1..3 and 3..4, ends excluded.
  return static_cast<int>(std::clamp<int64_t>(device, 0, limit));
}

void WebCanvas::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, Rgb24 color) {
  if (!drawing_ || left >= right || top >= bottom) return;
  const int x0 = Device(left, width_);
  const int x1 = Device(right, width_);
  const int y0 = Device(top, height_);
  const int y1 = Device(bottom, height_);
  // Below ratio 1 a logical pixel may cover no device pixel at all: at 0.5, pixel 0 runs from 0 to
  // 0 and is skipped.
  if (x0 < x1 && y0 < y1) surface_.FillRect(x0, y0, x1 - x0, y1 - y0, color);
}

void WebCanvas::Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) {
  const int64_t left = std::min(x1.value(), x2.value());
  const int64_t right = std::max(x1.value(), x2.value());
  const int64_t top = std::min(y1.value(), y2.value());
  const int64_t bottom = std::max(y1.value(), y2.value());
  if (left == right || top == bottom || !drawing_) return;
  // The outline takes the pen's width inwards; one wider than the rectangle leaves no interior.
  const int64_t w = std::max(1, penWidth_);
  // For columns 0 to 10, a pen of 3 leaves the interior 3 to 7; a pen of 8 gives 8 to 8, which
  // Fill drops, and the outline covers everything.
  const int64_t innerLeft = std::min(left + w, right);
  const int64_t innerRight = std::max(right - w, innerLeft);
  const int64_t innerTop = std::min(top + w, bottom);
  const int64_t innerBottom = std::max(bottom - w, innerTop);
  if (brushSolid_) Fill(innerLeft, innerTop, innerRight, innerBottom, brush_);
  Fill(left, top, right, innerTop, pen_);           // the top rows
  Fill(left, innerBottom, right, bottom, pen_);     // the bottom rows
  Fill(left, innerTop, innerLeft, innerBottom, pen_);    // the left columns
  Fill(innerRight, innerTop, right, innerBottom, pen_);  // the right columns
}

void WebCanvas::MoveTo(Int32 x, Int32 y) {
  penX_ = x.value();
  penY_ = y.value();
}

void WebCanvas::PlotRun(int64_t x0, int64_t x1, int64_t y, int64_t width) {
  // A pen of 3 reaches one pixel to each side; an even width has its extra pixel to the right and
  // below, so 2 covers x and x + 1.
  const int64_t back = (width - 1) / 2;
  Fill(x0 - back, y - back, x1 - back + width, y - back + width, pen_);
}

void WebCanvas::LineTo(Int32 x, Int32 y) {
  int64_t px = penX_;
  int64_t py = penY_;
  const int64_t ex = x.value();
  const int64_t ey = y.value();
  // The pen moves before any early return, so a line that is not drawn still leaves the next one
  // its right starting point.
  penX_ = x.value();
  penY_ = y.value();
  if (!drawing_) return;
  const auto logicalWidth = static_cast<int64_t>(std::ceil(width_ / ratio_));
  const auto logicalHeight = static_cast<int64_t>(std::ceil(height_ / ratio_));
  if (std::max(px, ex) < 0 || std::min(px, ex) >= logicalWidth || std::max(py, ey) < 0 ||
      std::min(py, ey) >= logicalHeight) {
    return;  // wholly outside
  }
  const int64_t dx = std::abs(ex - px);
  const int64_t dy = -std::abs(ey - py);
  const int64_t sx = px < ex ? 1 : -1;
  const int64_t sy = py < ey ? 1 : -1;
  const int64_t w = std::max(1, penWidth_);
  int64_t error = dx + dy;
  // The points of one row that follow each other are one rectangle: a curve's flat stretch
  // costs one call, not one per pixel.
  int64_t runStart = px;
  int64_t runEnd = px;
  int64_t runY = py;
  bool run = false;
  while (px != ex || py != ey) {
    // The run grows at either end because a line may go leftwards; a steep line simply ends up
    // with one run per row.
    if (run && py == runY && (px == runEnd + 1 || px == runStart - 1)) {
      runStart = std::min(runStart, px);
      runEnd = std::max(runEnd, px);
    } else {
      if (run) PlotRun(runStart, runEnd, runY, w);
      runStart = runEnd = px;
      runY = py;
      run = true;
    }
    // From (0,0) to (4,2), dx = 4, dy = -2 and error starts at 2. The points are (0,0), (1,1),
    // (2,1) and (3,2), sent as three runs; the loop stops on reaching (4,2) without plotting it.
    const int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
  // The loop sends a run only when the next one begins, so the last is still pending here. A line
  // of no length has none.
  if (run) PlotRun(runStart, runEnd, runY, w);
}

void WebCanvas::TextOut(Int32 x, Int32 y, std::string_view text) {
  // Must come first: TextWidth applies a pending font, and metrics_ and fontPixels_ are read
  // below.
  const int width = TextWidth(text).value();
  if (!drawing_) return;
  const int64_t left = x.value();
  const int64_t top = y.value();
  if (brushSolid_) Fill(left, top, left + width, top + metrics_.height, brush_);
  // Not clamped as Device would do: a text starting left of the surface needs its negative
  // position for the visible part to land correctly.
  const int deviceX = ratio_ == 1 ? static_cast<int>(left) : static_cast<int>(std::floor(left * ratio_));
  const int deviceY = ratio_ == 1 ? static_cast<int>(top) : static_cast<int>(std::floor(top * ratio_));
  if (deviceX >= width_ || deviceY >= height_ || deviceX + (width + 1) * ratio_ < 0 ||
      deviceY + (metrics_.height + 1) * ratio_ < 0) {
    return;  // wholly off the surface
  }
  const int baseline = static_cast<int>(std::lround(deviceY + metrics_.ascent * ratio_));
  // On a solid brush the glyphs stay inside the cell just filled, as on the desktop.
  if (brushSolid_) {
    const int x0 = Device(left, width_);
    const int y0 = Device(top, height_);
    const int x1 = Device(left + width, width_);
    const int y1 = Device(top + metrics_.height, height_);
    // An empty cell must not reach FillText, which takes a clipW of 0 as no clipping and would
    // draw the whole text.
    if (x0 >= x1 || y0 >= y1) return;
    surface_.FillText(text, deviceX, baseline, fontName_, fontPixels_ * ratio_, fontColor_, x0, y0, x1 - x0, y1 - y0);
  } else {
    surface_.FillText(text, deviceX, baseline, fontName_, fontPixels_ * ratio_, fontColor_, 0, 0, 0, 0);
  }
}

Int32 WebCanvas::TextWidth(std::string_view text) {
  ApplyFont();
  const auto found = widths_.find(std::string(text));
  if (found != widths_.end()) return found->second;
  const int width = surface_.MeasureText(text, fontName_, fontPixels_);
  widths_.emplace(std::string(text), width);
  return width;
}

}  // namespace fourier
