#include "platform/qt/qt_canvas.hpp"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace fourier {
namespace {

// A size in points as a pixel height at 96 dots per inch, rounded (8 pt is 11 px).
int PointsToPixels(int32_t points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

QtCanvas::QtCanvas() : pen_(Rgb(TColor::clBlack)), brush_(Rgb(TColor::clWhite)), fontColor_(Rgb(TColor::clBlack)) {}

QtCanvas::~QtCanvas() { End(); }

QRgb QtCanvas::Rgb(TColor color) {
  switch (color) {
    case TColor::clBlack: return qRgb(0, 0, 0);
    case TColor::clWhite: return qRgb(255, 255, 255);
    case TColor::clRed: return qRgb(255, 0, 0);
    case TColor::clYellow: return qRgb(255, 255, 0);
    case TColor::clGray: return qRgb(128, 128, 128);
    case TColor::clOlive: return qRgb(128, 128, 0);
    case TColor::clBtnFace: return QGuiApplication::palette().color(QPalette::Window).rgb();
    case TColor::clWindowText: return QGuiApplication::palette().color(QPalette::WindowText).rgb();
  }
  return qRgb(0, 0, 0);
}

void QtCanvas::Begin(QImage* picture) {
  End();
  drawnCount_ = 0;
  lastDrawn_ = 0;
  if (picture != nullptr && !picture->isNull()) {
    bits_ = picture->bits();  // detaches here, once: the pass then writes into the picture itself
    bytesPerLine_ = picture->bytesPerLine();
    ratio_ = picture->devicePixelRatio();
    width_ = picture->width();
    height_ = picture->height();
  }
}

void QtCanvas::MarkDrawnApart(int left, int top, int right, int bottom) {
  for (int k = 0; k < drawnCount_; ++k) {
    if (drawn_[k].Touches(left, top, right, bottom)) {
      drawn_[k].Grow(left, top, right, bottom);
      lastDrawn_ = k;
      return;
    }
  }
  if (drawnCount_ < kMostDrawnParts) {
    lastDrawn_ = drawnCount_++;
    drawn_[lastDrawn_] = {left, top, right, bottom};
    return;
  }
  // Past a few parts, one around them: a pass that draws all over shows the whole box anyway.
  for (int k = 1; k < drawnCount_; ++k) drawn_[0].Grow(drawn_[k].left, drawn_[k].top, drawn_[k].right, drawn_[k].bottom);
  drawn_[0].Grow(left, top, right, bottom);
  drawnCount_ = 1;
  lastDrawn_ = 0;
}

QRegion QtCanvas::DrawnRegion() const {
  QRegion region;
  for (int k = 0; k < drawnCount_; ++k) {
    const DrawnPart& p = drawn_[k];
    region += QRect(p.left, p.top, p.right - p.left, p.bottom - p.top);
  }
  return region;
}

void QtCanvas::End() {
  if (bits_ != nullptr) clear_.SettleAll(bits_, bytesPerLine_);
  clear_.Cancel();
  bits_ = nullptr;
}

void QtCanvas::SetBrushColor(TColor color) {
  brush_ = Rgb(color);
  brushSolid_ = true;
}

void QtCanvas::SetBrushStyle(TBrushStyle style) {
  brushSolid_ = style == TBrushStyle::bsSolid;
  if (style == TBrushStyle::bsClear) brush_ = Rgb(TColor::clWhite);
}

void QtCanvas::SetFontSize(Int32 points) {
  if (points.value() != fontPoints_) {
    fontPoints_ = points.value();
    fontDirty_ = true;
  }
}

void QtCanvas::SetFontName(std::string_view name) {
  // Every pass names the same font: compare before making a QString of it, which allocates.
  if (name == fontNameUtf8_) return;
  fontNameUtf8_ = name;
  fontName_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  fontDirty_ = true;
}

void QtCanvas::SetFontStyle(TFontStyle) {}  // regular is the only style drawn

QFont QtCanvas::FontOf(const QString& name, int32_t points) {
  QFont font(name);
  font.setPixelSize(std::max(1, PointsToPixels(points)));
  return font;
}

void QtCanvas::ApplyFont() {
  if (!fontDirty_) return;
  texts_.SetFont(FontOf(fontName_, fontPoints_));
  fontDirty_ = false;
}

int QtCanvas::Device(int64_t logical, int limit) const {
  // Logical pixel x covers the device columns floor(x * ratio) up to floor((x + 1) * ratio).
  const int64_t device =
      ratio_ == 1 ? logical : static_cast<int64_t>(std::floor(static_cast<double>(logical) * ratio_));
  return static_cast<int>(std::clamp<int64_t>(device, 0, limit));
}

FrameRows QtCanvas::Frame(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
  const int64_t w = std::max(1, penWidth_);
  FrameRows frame{Device(left, width_),
                  Device(right, width_),
                  Device(top, height_),
                  Device(bottom, height_),
                  Device(left + w, width_),
                  Device(right - w, width_),
                  Device(top + w, height_),
                  Device(bottom - w, height_),
                  pen_,
                  brush_,
                  brushSolid_};
  // An outline wider than the rectangle leaves no interior.
  frame.innerLeft = std::min(frame.innerLeft, frame.right);
  frame.innerRight = std::max(frame.innerRight, frame.innerLeft);
  frame.innerTop = std::min(frame.innerTop, frame.bottom);
  frame.innerBottom = std::max(frame.innerBottom, frame.innerTop);
  return frame;
}

void QtCanvas::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, QRgb color) {
  if (bits_ == nullptr) return;
  const int x0 = Device(left, width_);
  const int x1 = Device(right, width_);
  MarkDrawn(x0, Device(top, height_), x1, Device(bottom, height_));
  for (int y = Device(top, height_), y1 = Device(bottom, height_); y < y1 && x0 < x1; ++y) {
    QRgb* row = Row(y);
    if (clear_.Pending(y)) clear_.Settle(row, y, x0, x1);
    std::fill(row + x0, row + x1, color);
  }
}

void QtCanvas::Plot(int64_t x, int64_t y, int64_t width) {
  if (ratio_ == 1 && width == 1) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      const int column = static_cast<int>(x);
      const int line = static_cast<int>(y);
      QRgb* row = Row(line);
      if (clear_.Pending(line)) clear_.Settle(row, line, column, column + 1);
      row[column] = pen_;
      MarkDrawn(column, line, column + 1, line + 1);
    }
    return;
  }
  const int64_t back = (width - 1) / 2;
  Fill(x - back, y - back, x - back + width, y - back + width, pen_);
}

void QtCanvas::Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) {
  const int64_t left = std::min(x1.value(), x2.value());
  const int64_t right = std::max(x1.value(), x2.value());
  const int64_t top = std::min(y1.value(), y2.value());
  const int64_t bottom = std::max(y1.value(), y2.value());
  if (left == right || top == bottom || bits_ == nullptr) return;
  const FrameRows frame = Frame(left, top, right, bottom);
  // A filled rectangle over the whole picture is a clear: it waits for what is drawn over it.
  if (frame.filled && frame.left == 0 && frame.top == 0 && frame.right == width_ && frame.bottom == height_) {
    clear_.Start(frame);
    MarkDrawn(0, 0, width_, height_);
    return;
  }
  if (frame.left >= frame.right) return;
  MarkDrawn(frame.left, frame.top, frame.right, frame.bottom);
  // A chart's bars: many rows of a few pixels, over rows the chart's box has settled already.
  // Column by column, the same pixels get the same colours without a row's overhead each.
  constexpr int kNarrow = 8;
  if (frame.right - frame.left <= kNarrow && !clear_.AnyPending(frame.top, frame.bottom)) {
    WriteNarrow(frame);
    return;
  }
  for (int y = frame.top; y < frame.bottom; ++y) {
    QRgb* row = Row(y);
    if (clear_.Pending(y)) clear_.Settle(row, y, frame.filled ? frame.left : 0, frame.filled ? frame.right : 0);
    frame.WriteRow(row, y);
  }
}

void QtCanvas::WriteNarrow(const FrameRows& frame) {
  const auto stride = bytesPerLine_ / static_cast<qsizetype>(sizeof(QRgb));
  const auto column = [&](int x, int from, int to, QRgb color) {
    QRgb* p = Row(from) + x;
    for (int y = from; y < to; ++y, p += stride) *p = color;
  };
  for (int x = frame.left; x < frame.right; ++x) {
    if (x < frame.innerLeft || x >= frame.innerRight) {
      column(x, frame.top, frame.bottom, frame.pen);  // the outline's side columns
      continue;
    }
    column(x, frame.top, frame.innerTop, frame.pen);  // the outline's top and bottom rows
    column(x, frame.innerBottom, frame.bottom, frame.pen);
    if (frame.filled) column(x, frame.innerTop, frame.innerBottom, frame.brush);
  }
}

void QtCanvas::MoveTo(Int32 x, Int32 y) {
  penX_ = x.value();
  penY_ = y.value();
}

void QtCanvas::LineTo(Int32 x, Int32 y) {
  // Bresenham from the pen position, without the end point, so joined lines paint each joint
  // once.
  int64_t px = penX_;
  int64_t py = penY_;
  const int64_t ex = x.value();
  const int64_t ey = y.value();
  penX_ = x.value();
  penY_ = y.value();
  if (bits_ == nullptr) return;
  const int64_t logicalWidth = static_cast<int64_t>(std::ceil(width_ / ratio_));
  const int64_t logicalHeight = static_cast<int64_t>(std::ceil(height_ / ratio_));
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
  // The curves' segments lie inside the picture, one device pixel to the logical one: clipped
  // once for the whole segment, their pixels are written straight into the rows.
  if (ratio_ == 1 && w == 1 && std::min(px, ex) >= 0 && std::max(px, ex) < width_ && std::min(py, ey) >= 0 &&
      std::max(py, ey) < height_) {
    auto x = static_cast<int>(px);
    auto y = static_cast<int>(py);
    const int top = static_cast<int>(std::min(py, ey));
    const int bottom = static_cast<int>(std::max(py, ey)) + 1;
    MarkDrawn(static_cast<int>(std::min(px, ex)), top, static_cast<int>(std::max(px, ex)) + 1, bottom);
    // A curve's rows were settled by its band's frame: then no pixel needs the check.
    if (!clear_.AnyPending(top, bottom)) {
      const auto stride = bytesPerLine_ / static_cast<qsizetype>(sizeof(QRgb));
      const int64_t rowStep = sy * stride;
      QRgb* p = Row(y) + x;
      // The same steps as below, but along the longer axis each step always moves, so only
      // the other axis is decided, and the pixels are counted instead of the end compared.
      if (dx >= -dy) {
        for (int64_t n = dx; n > 0; --n) {
          *p = pen_;
          if (2 * error <= dx) {
            error += dx;
            p += rowStep;
          }
          error += dy;
          p += sx;
        }
      } else {
        for (int64_t n = -dy; n > 0; --n) {
          *p = pen_;
          if (2 * error >= dy) {
            error += dy;
            p += sx;
          }
          error += dx;
          p += rowStep;
        }
      }
      return;
    }
    while (x != ex || y != ey) {
      QRgb* row = Row(y);
      if (clear_.Pending(y)) clear_.Settle(row, y, x, x + 1);
      row[x] = pen_;
      const int64_t twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += static_cast<int>(sx);
      }
      if (twice <= dx) {
        error += dx;
        y += static_cast<int>(sy);
      }
    }
    return;
  }
  while (px != ex || py != ey) {
    Plot(px, py, w);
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
}

void QtCanvas::TextOut(Int32 x, Int32 y, std::string_view text) {
  ApplyFont();
  const int width = texts_.Width(text);
  if (bits_ == nullptr) return;
  const int64_t left = x.value();
  const int64_t top = y.value();
  // On a solid brush at a whole ratio the cell always looks the same: a copy of it.
  if (brushSolid_ && ratio_ == std::floor(ratio_)) {
    const int x0 = Device(left, width_);
    const int x1 = Device(left + width, width_);
    const int y0 = Device(top, height_);
    const int y1 = Device(top + texts_.Height(), height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int line = y0; line < y1; ++line) {
      if (clear_.Pending(line)) clear_.Settle(Row(line), line, x0, x1);
    }
    const auto factor = static_cast<int64_t>(ratio_);
    texts_.DrawOpaque({bits_, bytesPerLine_, width_, height_, ratio_}, static_cast<int>(left * factor),
                      static_cast<int>(top * factor), text, fontColor_, brush_);
    MarkDrawn(x0, y0, x1, y1);
    return;
  }
  if (brushSolid_) Fill(left, top, left + width, top + texts_.Height(), brush_);
  // The glyphs blend with what lies under them, which must be final first.
  const int lastRow = Device(top + texts_.Height(), height_);
  for (int line = Device(top, height_); line < lastRow; ++line) {
    if (clear_.Pending(line)) clear_.Settle(Row(line), line, 0, 0);
  }
  const int64_t deviceX = ratio_ == 1 ? left : static_cast<int64_t>(std::floor(left * ratio_));
  const int64_t deviceY = ratio_ == 1 ? top : static_cast<int64_t>(std::floor(top * ratio_));
  if (deviceX >= width_ || deviceY >= height_ || deviceX + (width + 1) * ratio_ < 0 ||
      deviceY + (texts_.Height() + 1) * ratio_ < 0) {
    return;  // wholly off the picture
  }
  // On a solid brush the glyphs stay inside the cell just filled: at a fractional ratio their
  // image reaches a device column or row past it, and blending there again at every redraw
  // would darken the text's edge, pass after pass.
  const int clipRight = brushSolid_ ? Device(left + width, width_) : width_;
  const int clipBottom = brushSolid_ ? Device(top + texts_.Height(), height_) : height_;
  MarkDrawn(static_cast<int>(std::max<int64_t>(deviceX, 0)), static_cast<int>(std::max<int64_t>(deviceY, 0)),
            std::min(clipRight, static_cast<int>(deviceX + std::ceil((width + 1) * ratio_))),
            std::min(clipBottom, static_cast<int>(deviceY + std::ceil((texts_.Height() + 1) * ratio_))));
  texts_.Draw({bits_, bytesPerLine_, width_, height_, ratio_}, static_cast<int>(deviceX), static_cast<int>(deviceY),
              text, fontColor_, clipRight, clipBottom);
}

Int32 QtCanvas::TextWidth(std::string_view text) {
  ApplyFont();
  return texts_.Width(text);
}

}  // namespace fourier
