#pragma once

// The canvas on the paint box's picture, a QImage at the screen's device-pixel ratio. Shapes
// are rasterised here in logical pixels, one logical pixel becoming a block of device pixels,
// so the exact pixel rules of the Canvas interface hold at any ratio and stay crisp on high-DPI
// screens; texts are rendered once by Qt and blended in from then on. The only drawing code
// that knows Qt.

#include <QFont>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <string>

#include "platform/canvas.hpp"
#include "platform/qt/deferred_clear.hpp"
#include "platform/qt/text_cache.hpp"

namespace fourier {

class QtCanvas : public Canvas {
 public:
  QtCanvas();
  ~QtCanvas() override;

  // Starts drawing on picture (Format_RGB32), or on nothing when it is null: every drawing call
  // then does nothing while TextWidth still measures. The picture must outlive End().
  void Begin(QImage* picture);
  void End();

  // The device pixels drawn since Begin: the part of the picture that must be shown again, as
  // a few rectangles (an edit's middle band and one column of the chart, rather than all that
  // lies between them), or as one rectangle around them all (empty when nothing was drawn).
  QRegion DrawnRegion() const;
  QRect Drawn() const { return DrawnRegion().boundingRect(); }

  // The RGB value a named colour is drawn with.
  static QRgb Rgb(TColor color);
  // The font texts are drawn and measured in: the family `name` at `points` points, as a pixel
  // height at 96 dots per inch (8 pt is 11 px).
  static QFont FontOf(const QString& name, int32_t points);

  void SetPenColor(TColor color) override { pen_ = Rgb(color); }
  void SetPenWidth(Int32 width) override { penWidth_ = width.value(); }
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;
  void SetFontSize(Int32 points) override;
  void SetFontColor(TColor color) override { fontColor_ = Rgb(color); }
  void SetFontName(std::string_view name) override;
  void SetFontStyle(TFontStyle style) override;

  void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) override;
  void MoveTo(Int32 x, Int32 y) override;
  void LineTo(Int32 x, Int32 y) override;
  void TextOut(Int32 x, Int32 y, std::string_view text) override;
  Int32 TextWidth(std::string_view text) override;

 private:
  // The device column (or row) where logical pixel `logical` starts, clipped to 0..limit.
  int Device(int64_t logical, int limit) const;
  // Row y of the picture, in device pixels.
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }
  // The logical rectangle [left, right) x [top, bottom) in device pixels, clipped, with the
  // current pen and brush.
  FrameRows Frame(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
  // Fills the logical pixels [left, right) x [top, bottom), clipped to the picture.
  void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, QRgb color);
  // Paints the pen's square of `width` logical pixels around (x, y), clipped.
  void Plot(int64_t x, int64_t y, int64_t width);
  void ApplyFont();
  // Writes a rectangle a few pixels wide column by column; none of its rows may wait for the
  // clear.
  void WriteNarrow(const FrameRows& frame);
  // Adds the device pixels [left, right) x [top, bottom) to what was drawn, clipped. Plain
  // integers: it runs for every shape, and a shape mostly lies in or beside the last one's part.
  void MarkDrawn(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    if (drawnCount_ > 0 && drawn_[lastDrawn_].Touches(left, top, right, bottom)) {
      drawn_[lastDrawn_].Grow(left, top, right, bottom);
      return;
    }
    MarkDrawnApart(left, top, right, bottom);
  }
  void MarkDrawnApart(int left, int top, int right, int bottom);

  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  qreal ratio_ = 1;
  int width_ = 0;  // device pixels
  int height_ = 0;
  DeferredClear clear_;
  // What was drawn since Begin, in device pixels: rectangles apart from each other, each grown
  // by the shapes that overlap or touch it.
  struct DrawnPart {
    int left, top, right, bottom;
    bool Touches(int l, int t, int r, int b) const { return l <= right && left <= r && t <= bottom && top <= b; }
    void Grow(int l, int t, int r, int b) {
      left = std::min(left, l);
      top = std::min(top, t);
      right = std::max(right, r);
      bottom = std::max(bottom, b);
    }
  };
  static constexpr int kMostDrawnParts = 4;
  DrawnPart drawn_[kMostDrawnParts]{};
  int drawnCount_ = 0;
  int lastDrawn_ = 0;

  QRgb pen_;
  int32_t penWidth_ = 1;
  QRgb brush_;
  bool brushSolid_ = true;
  QRgb fontColor_;
  int32_t fontPoints_ = 8;
  QString fontName_ = QStringLiteral("Arial");
  std::string fontNameUtf8_ = "Arial";
  bool fontDirty_ = true;
  TextCache texts_;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
};

}  // namespace fourier
