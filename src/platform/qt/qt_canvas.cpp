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

QtCanvas::QtCanvas()
    : pen_(Rgb(TColor::clBlack)), brush_(Rgb(TColor::clWhite)), fontColor_(Rgb(TColor::clBlack)), metrics_(QFont()) {}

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
  picture_ = picture != nullptr && !picture->isNull() ? picture : nullptr;
  if (picture_ != nullptr) {
    bits_ = picture_->bits();  // detaches once here, never while the painter is open
    bytesPerLine_ = picture_->bytesPerLine();
    ratio_ = picture_->devicePixelRatio();
  }
}

void QtCanvas::End() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  picture_ = nullptr;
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
  const QString family = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (family != fontName_) {
    fontName_ = family;
    fontDirty_ = true;
  }
}

void QtCanvas::SetFontStyle(TFontStyle) {}  // regular is the only style drawn

void QtCanvas::ApplyFont() {
  if (!fontDirty_) return;
  font_ = QFont(fontName_);
  font_.setPixelSize(std::max(1, PointsToPixels(fontPoints_)));
  metrics_ = QFontMetrics(font_);
  if (painter_) painter_->setFont(font_);
  fontDirty_ = false;
}

void QtCanvas::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, QRgb color) {
  if (bits_ == nullptr) return;
  const int width = picture_->width();
  const int height = picture_->height();
  // Logical pixel x covers the device columns floor(x * ratio) up to floor((x + 1) * ratio).
  const auto device = [this](int64_t logical, int limit) {
    return static_cast<int>(std::clamp<double>(std::floor(static_cast<double>(logical) * ratio_), 0.0, limit));
  };
  const int x0 = device(left, width);
  const int x1 = device(right, width);
  const int y0 = device(top, height);
  const int y1 = device(bottom, height);
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
    std::fill(row + x0, row + x1, color);
  }
}

void QtCanvas::Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) {
  const int64_t left = std::min(x1.value(), x2.value());
  const int64_t right = std::max(x1.value(), x2.value());
  const int64_t top = std::min(y1.value(), y2.value());
  const int64_t bottom = std::max(y1.value(), y2.value());
  if (left == right || top == bottom) return;
  if (brushSolid_) Fill(left, top, right, bottom, brush_);
  // The outline lies on the rectangle's own outer pixels.
  const int64_t w = std::max(1, penWidth_);
  Fill(left, top, right, std::min(top + w, bottom), pen_);
  Fill(left, std::max(bottom - w, top), right, bottom, pen_);
  Fill(left, top, std::min(left + w, right), bottom, pen_);
  Fill(std::max(right - w, left), top, right, bottom, pen_);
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
  const int64_t logicalWidth = static_cast<int64_t>(std::ceil(picture_->width() / ratio_));
  const int64_t logicalHeight = static_cast<int64_t>(std::ceil(picture_->height() / ratio_));
  if (std::max(px, ex) < 0 || std::min(px, ex) >= logicalWidth || std::max(py, ey) < 0 ||
      std::min(py, ey) >= logicalHeight) {
    return;  // wholly outside
  }
  const int64_t dx = std::abs(ex - px);
  const int64_t dy = -std::abs(ey - py);
  const int64_t sx = px < ex ? 1 : -1;
  const int64_t sy = py < ey ? 1 : -1;
  const int64_t w = std::max(1, penWidth_);
  const int64_t back = (w - 1) / 2;
  int64_t error = dx + dy;
  while (px != ex || py != ey) {
    Fill(px - back, py - back, px - back + w, py - back + w, pen_);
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
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (bits_ == nullptr) return;
  if (brushSolid_) {
    Fill(x.value(), y.value(), int64_t{x.value()} + metrics_.horizontalAdvance(string),
         int64_t{y.value()} + metrics_.height(), brush_);
  }
  if (!painter_) {
    painter_.emplace(picture_);
    painter_->setFont(font_);
  }
  painter_->setPen(QColor(fontColor_));
  painter_->drawText(QPointF(x.value(), y.value() + metrics_.ascent()), string);
}

Int32 QtCanvas::TextWidth(std::string_view text) {
  ApplyFont();
  return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace fourier
