/*
 * Setters only change the current pen, brush and font; each drawing call passes through Record,
 * which appends it to the log with a copy of that state, so a setter with no drawing after it
 * leaves no trace.
 */
#include "support/recording_canvas.hpp"

#include <algorithm>

namespace fourier {

// Counts bytes, not letters: a two-byte UTF-8 letter measures 12 px.
RecordingCanvas::RecordingCanvas()
    : textWidth_([](std::string_view text) { return static_cast<int32_t>(6 * text.size()); }) {}

void RecordingCanvas::SetBrushColor(TColor color) {
  brush_ = color;
  brushStyle_ = TBrushStyle::bsSolid;
}

// Order matters: a color set before bsClear is replaced by white, while a color set after it makes
// the brush solid again.
void RecordingCanvas::SetBrushStyle(TBrushStyle style) {
  brushStyle_ = style;
  if (style == TBrushStyle::bsClear) brush_ = TColor::clWhite;
}

void RecordingCanvas::Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) {
  Record(CanvasOp::Rectangle, x1.value(), y1.value(), x2.value(), y2.value(), {});
}

void RecordingCanvas::MoveTo(Int32 x, Int32 y) { Record(CanvasOp::MoveTo, x.value(), y.value(), 0, 0, {}); }

void RecordingCanvas::LineTo(Int32 x, Int32 y) { Record(CanvasOp::LineTo, x.value(), y.value(), 0, 0, {}); }

void RecordingCanvas::TextOut(Int32 x, Int32 y, std::string_view text) {
  Record(CanvasOp::TextOut, x.value(), y.value(), 0, 0, text);
}

Int32 RecordingCanvas::TextWidth(std::string_view text) { return textWidth_(text); }

// Copies in drawing order, so the result outlives a later Clear.
std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasOp op) const {
  std::vector<CanvasCall> found;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
               [op](const CanvasCall& call) { return call.op == op; });
  return found;
}

// The text is copied because the caller's view may end before the log is read.
void RecordingCanvas::Record(CanvasOp op, int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::string_view text) {
  calls_.push_back(CanvasCall{op, x1, y1, x2, y2, std::string(text), pen_, penWidth_, brush_, brushStyle_, fontColor_,
                              fontSize_, fontName_});
}

}  // namespace fourier
