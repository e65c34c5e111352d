#pragma once

// Readers of a recording canvas's log for the drawing tests: the segments drawn with
// MoveTo/LineTo, the texts, the rectangles.

#include <vector>

#include "support/recording_canvas.hpp"

namespace fourier::testing_support {

struct Segment {
  int32_t x1, y1, x2, y2;
  TColor pen;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Rect {
  int32_t x1, y1, x2, y2;
  TColor pen;
  TColor brush;
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect RectOf(const CanvasCall& call) { return {call.x1, call.y1, call.x2, call.y2, call.pen, call.brush}; }

inline std::vector<Rect> Rectangles(const std::vector<CanvasCall>& calls) {
  std::vector<Rect> found;
  for (const CanvasCall& call : calls) {
    if (call.op == CanvasOp::Rectangle) found.push_back(RectOf(call));
  }
  return found;
}

// Every LineTo with the position it starts from.
inline std::vector<Segment> Segments(const std::vector<CanvasCall>& calls) {
  std::vector<Segment> segments;
  int32_t x = 0, y = 0;
  for (const CanvasCall& call : calls) {
    if (call.op == CanvasOp::LineTo) segments.push_back({x, y, call.x1, call.y1, call.pen});
    if (call.op == CanvasOp::MoveTo || call.op == CanvasOp::LineTo) {
      x = call.x1;
      y = call.y1;
    }
  }
  return segments;
}

inline std::vector<Segment> SegmentsIn(const std::vector<CanvasCall>& calls, TColor pen) {
  std::vector<Segment> found;
  for (const Segment& s : Segments(calls)) {
    if (s.pen == pen) found.push_back(s);
  }
  return found;
}

}  // namespace fourier::testing_support
