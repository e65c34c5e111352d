#include "platform/qt/frame_rows.hpp"

#include <algorithm>
#include <cwchar>

namespace fourier {
namespace {

// Fills row[from..to) with color. Long runs go to wmemset, which the C library writes with the
// widest stores the processor has (a wchar_t is a 32-bit pixel on Linux); short runs, the
// narrow bars' few pixels, are cheaper as a plain loop than as any call.
void FillRun(QRgb* row, int from, int to, QRgb color) {
  constexpr int kLongRun = 24;
  if (to - from >= kLongRun) {
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
      std::wmemset(reinterpret_cast<wchar_t*>(row + from), static_cast<wchar_t>(color), static_cast<size_t>(to - from));
      return;
    }
  }
  for (int x = from; x < to; ++x) row[x] = color;
}

// Fills the columns from `from` up to `to`, except those from skipFrom up to skipTo.
void FillAround(QRgb* row, int from, int to, int skipFrom, int skipTo, QRgb color) {
  if (skipFrom >= skipTo || skipTo <= from || skipFrom >= to) {
    FillRun(row, from, to, color);
    return;
  }
  FillRun(row, from, std::max(from, skipFrom), color);
  FillRun(row, std::min(to, skipTo), to, color);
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
