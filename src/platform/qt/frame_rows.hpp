#pragma once

// A rectangle in device pixels, written row by row: the outline in the pen colour, the
// interior in the brush colour or left as it is. Writing each row once, outline and interior
// together, keeps a chart of many narrow bars cheap.

#include <QRgb>

namespace fourier {

struct FrameRows {
  int left, right, top, bottom;                      // the rectangle: columns left..right-1, rows top..bottom-1
  int innerLeft, innerRight, innerTop, innerBottom;  // its interior, inside the outline
  QRgb pen;
  QRgb brush;
  bool filled;  // false: the interior is left as it is

  // Writes row y (top <= y < bottom) into `row`, except the columns from skipFrom up to skipTo,
  // which the caller paints itself.
  void WriteRow(QRgb* row, int y, int skipFrom = 0, int skipTo = 0) const;
};

}  // namespace fourier
