#pragma once

// A canvas that draws nothing and records every drawing call with the pen, brush and font in
// force, so tests can compare a drawing call by call with hand-computed coordinates. Its text
// width is a plain rule (6 px per character unless a test sets another).

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace fourier {

enum class CanvasOp { Rectangle, MoveTo, LineTo, TextOut };

struct CanvasCall {
  CanvasOp op;
  int32_t x1, y1, x2, y2;  // MoveTo, LineTo and TextOut use x1, y1 only
  std::string text;        // TextOut only
  TColor pen;
  int32_t penWidth;
  TColor brush;
  TBrushStyle brushStyle;
  TColor fontColor;
  int32_t fontSize;
  std::string fontName;

  friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

class RecordingCanvas : public Canvas {
 public:
  using TextWidthRule = std::function<int32_t(std::string_view)>;

  RecordingCanvas();

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetPenWidth(Int32 width) override { penWidth_ = width.value(); }
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;
  void SetFontSize(Int32 points) override { fontSize_ = points.value(); }
  void SetFontColor(TColor color) override { fontColor_ = color; }
  void SetFontName(std::string_view name) override { fontName_ = name; }
  void SetFontStyle(TFontStyle) override {}

  void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) override;
  void MoveTo(Int32 x, Int32 y) override;
  void LineTo(Int32 x, Int32 y) override;
  void TextOut(Int32 x, Int32 y, std::string_view text) override;
  Int32 TextWidth(std::string_view text) override;

  void SetTextWidthRule(TextWidthRule rule) { textWidth_ = std::move(rule); }

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  std::vector<CanvasCall> CallsOf(CanvasOp op) const;
  void Clear() { calls_.clear(); }

 private:
  void Record(CanvasOp op, int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::string_view text);

  TColor pen_ = TColor::clBlack;
  int32_t penWidth_ = 1;
  TColor brush_ = TColor::clWhite;
  TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
  TColor fontColor_ = TColor::clBlack;
  int32_t fontSize_ = 8;
  std::string fontName_ = "Arial";
  TextWidthRule textWidth_;
  std::vector<CanvasCall> calls_;
};

}  // namespace fourier
