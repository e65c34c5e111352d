#pragma once

// The drawing surface of the paint box, with the semantics the plots rely on:
// - Rectangle(x1, y1, x2, y2) covers the pixels from the smaller to the larger coordinate,
//   excluding the larger (right and bottom) edges; its outline is drawn with the pen, its
//   interior filled with the brush unless the brush is clear. An empty one draws nothing.
// - MoveTo sets the pen position; LineTo draws from there to the given point, without the end
//   point, and moves the pen position there.
// - TextOut puts the top-left corner of the text at (x, y) in the font colour; with a solid
//   brush it first fills the text's cell with the brush colour, with a clear brush it does not.
// - Setting the brush colour makes the brush solid; setting the style bsClear also makes its
//   colour white.
// Coordinates are pixels, y growing downwards; drawing outside the surface is clipped.

#include <string_view>

#include "platform/checked_int.hpp"

namespace fourier {

enum class TColor { clBlack, clWhite, clRed, clYellow, clGray, clOlive, clBtnFace, clWindowText };

enum class TBrushStyle { bsSolid, bsClear };

enum class TFontStyle { fsRegular };

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(Int32 width) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;
  virtual void SetFontSize(Int32 points) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetFontName(std::string_view name) = 0;
  virtual void SetFontStyle(TFontStyle style) = 0;

  virtual void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) = 0;
  virtual void MoveTo(Int32 x, Int32 y) = 0;
  virtual void LineTo(Int32 x, Int32 y) = 0;
  virtual void TextOut(Int32 x, Int32 y, std::string_view text) = 0;
  // Width of the text in pixels, in the current font.
  virtual Int32 TextWidth(std::string_view text) = 0;
};

}  // namespace fourier
