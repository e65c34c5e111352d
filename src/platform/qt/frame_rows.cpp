#include "platform/qt/frame_rows.hpp"

#include <algorithm>
#include <cwchar>

namespace fourier {
namespace {

// Fills the columns from `from` up to `to`, except those from skipFrom up to skipTo.
void FillAround(QRgb* row, int from, int to, int skipFrom, int skipTo, QRgb color) {
  if (skipFrom >= skipTo || skipTo <= from || skipFrom >= to) {
    FrameRows::FillRun(row, from, to, color);
    return;
  }
  FrameRows::FillRun(row, from, std::max(from, skipFrom), color);
  FrameRows::FillRun(row, std::min(to, skipTo), to, color);
}

}  // namespace

// A wchar_t is a 32-bit pixel on Linux, and wmemset is written with the processor's widest
// stores.
void FrameRows::LongRun(QRgb* start, int count, QRgb color) {
  if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
    std::wmemset(reinterpret_cast<wchar_t*>(start), static_cast<wchar_t>(color), static_cast<size_t>(count));
  } else {
    std::fill(start, start + count, color);
  }
}

void FrameRows::WriteRow(QRgb* row, int y, int skipFrom, int skipTo) const {
  if (skipFrom >= skipTo) {
    WriteRow(row, y);
    return;
  }
  if (y < innerTop || y >= innerBottom) {
    FillAround(row, left, right, skipFrom, skipTo, pen);
    return;
  }
  FillAround(row, left, innerLeft, skipFrom, skipTo, pen);
  if (filled) FillAround(row, innerLeft, innerRight, skipFrom, skipTo, brush);
  FillAround(row, innerRight, right, skipFrom, skipTo, pen);
}

}  // namespace fourier
