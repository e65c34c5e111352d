#pragma once

// A canvas that draws nothing: a pass run on it works out everything a pass on the paint box
// works out, refusals included, and only notes whether it would have drawn. Texts are measured
// on the canvas given, in the font the pass sets, so every position comes out as it would.

#include "platform/canvas.hpp"

namespace fourier {

class BlankCanvas : public Canvas {
 public:
  // `measure` measures the texts; it is given the pass's font and nothing else.
  explicit BlankCanvas(Canvas& measure) : measure_(measure) {}

  // Whether any shape or text would have been drawn.
  bool Drew() const { return drew_; }

  void SetPenColor(TColor) override {}
  void SetPenWidth(Int32) override {}
  void SetBrushColor(TColor) override {}
  void SetBrushStyle(TBrushStyle) override {}
  void SetFontSize(Int32 points) override { measure_.SetFontSize(points); }
  void SetFontColor(TColor) override {}
  void SetFontName(std::string_view name) override { measure_.SetFontName(name); }
  void SetFontStyle(TFontStyle style) override { measure_.SetFontStyle(style); }

  void Rectangle(Int32, Int32, Int32, Int32) override { drew_ = true; }
  void MoveTo(Int32, Int32) override {}
  void LineTo(Int32, Int32) override { drew_ = true; }
  void TextOut(Int32, Int32, std::string_view) override { drew_ = true; }
  Int32 TextWidth(std::string_view text) override { return measure_.TextWidth(text); }

 private:
  Canvas& measure_;
  bool drew_ = false;
};

}  // namespace fourier
