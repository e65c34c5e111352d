#include "platform/qt/frame_rows.hpp"

#include <algorithm>

namespace fourier {
namespace {

// Fills the columns from `from` up to `to`, except those from skipFrom up to skipTo.
void FillAround(QRgb* row, int from, int to, int skipFrom, int skipTo, QRgb color) {
  std::fill(row + from, row + std::max(from, std::min(to, skipFrom)), color);
  std::fill(row + std::min(to, std::max(from, skipTo)), row + to, color);
}

}  // namespace

void FrameRows::WriteRow(QRgb* row, int y, int skipFrom, int skipTo) const {
  if (y < innerTop || y >= innerBottom) {
    FillAround(row, left, right, skipFrom, skipTo, pen);
    return;
  }
  FillAround(row, left, innerLeft, skipFrom, skipTo, pen);
  if (filled) FillAround(row, innerLeft, innerRight, skipFrom, skipTo, brush);
  FillAround(row, innerRight, right, skipFrom, skipTo, pen);
}

}  // namespace fourier
