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
  void WriteRow(QRgb* row, int y, int skipFrom, int skipTo) const;

  // Writes row y whole. Inline and without the skipped columns: a chart's bars are many rows
  // of a few pixels each, where the calls would cost more than the pixels.
  void WriteRow(QRgb* row, int y) const {
    if (y < innerTop || y >= innerBottom) {
      FillRun(row, left, right, pen);
      return;
    }
    for (int x = left; x < innerLeft; ++x) row[x] = pen;
    if (filled) FillRun(row, innerLeft, innerRight, brush);
    for (int x = innerRight; x < right; ++x) row[x] = pen;
  }

  // Fills row[from..to) with color: long runs with the widest stores the C library has, short
  // ones with a plain loop.
  static void FillRun(QRgb* row, int from, int to, QRgb color) {
    if (to - from >= kLongRun) {
      LongRun(row + from, to - from, color);
      return;
    }
    for (int x = from; x < to; ++x) row[x] = color;
  }

 private:
  static constexpr int kLongRun = 24;
  static void LongRun(QRgb* start, int count, QRgb color);
};

}  // namespace fourier
