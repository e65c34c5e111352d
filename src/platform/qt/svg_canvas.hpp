#pragma once

// A canvas that writes what is drawn on it as SVG, for a picture that stays sharp at any size:
// each call that draws becomes one element with the raster canvas's coordinates, colours and
// texts, in logical pixels.
// - Rectangle: a <rect> whose stroke of the pen's width lies inside the rectangle, as the
//   raster outline does (x and y at the edges plus half the width, the size less the width),
//   filled with the brush or "none"; a rectangle no wider or taller than the pen is all
//   outline, a <rect> filled with the pen's colour.
// - LineTo: a <line> through the centres of the pen's squares at the two ends (pixel + 0.5 for
//   a 1-pixel pen), square caps, so joined lines leave no gaps.
// - TextOut: on a solid brush first the text's cell as a <rect> of the brush, then a <text>
//   on the baseline (y plus the font's ascent) in the canvas's font, its length fixed to the
//   width the raster canvas measures, so the layout holds in any viewer's font.
// Empty rectangles and lines to their own start draw nothing and write nothing. Texts are
// measured in the same font as QtCanvas (QtCanvas::FontOf), so a pass lays out the same.

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QXmlStreamWriter>

#include "platform/canvas.hpp"

namespace fourier {

class SvgCanvas : public Canvas {
 public:
  // A drawing of width x height logical pixels; what falls outside is clipped by the viewport.
  SvgCanvas(int32_t width, int32_t height);

  // The whole document, ending the drawing: no call draws after it.
  QByteArray Finish();

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetPenWidth(Int32 width) override { penWidth_ = width.value(); }
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;
  void SetFontSize(Int32 points) override;
  void SetFontColor(TColor color) override { fontColor_ = color; }
  void SetFontName(std::string_view name) override;
  void SetFontStyle(TFontStyle) override {}

  void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) override;
  void MoveTo(Int32 x, Int32 y) override;
  void LineTo(Int32 x, Int32 y) override;
  void TextOut(Int32 x, Int32 y, std::string_view text) override;
  Int32 TextWidth(std::string_view text) override;

 private:
  void ApplyFont();

  QByteArray document_;
  QXmlStreamWriter xml_;
  TColor pen_ = TColor::clBlack;
  int32_t penWidth_ = 1;
  TColor brush_ = TColor::clWhite;
  bool brushSolid_ = true;
  TColor fontColor_ = TColor::clBlack;
  int32_t fontPoints_ = 8;
  QString fontName_ = QStringLiteral("Arial");
  QFont font_;
  QFontMetrics metrics_;
  bool fontDirty_ = true;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
};

}  // namespace fourier
