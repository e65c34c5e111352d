#pragma once

// A rectangle over the whole picture, the clear at the start of a full redraw, kept as a
// pattern per row and written only where nothing else is drawn over it: the bands that follow
// fill most of the picture again, and a pixel written twice is time lost on a large window.

#include <QImage>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/qt/frame_rows.hpp"

namespace fourier {

class DeferredClear {
 public:
  // Every row of the frame, which covers the picture, now waits to be written.
  void Start(const FrameRows& frame);

  bool Pending(int y) const { return active_ && rows_[static_cast<std::size_t>(y)] != 0; }

  // Whether any of the rows from top up to bottom still waits (one scan of the row marks).
  bool AnyPending(int top, int bottom) const {
    return active_ && top < bottom &&
           std::memchr(&rows_[static_cast<std::size_t>(top)], 1, static_cast<std::size_t>(bottom - top)) != nullptr;
  }

  // Writes row y of the frame except in the columns from skipFrom up to skipTo, which the
  // caller is about to paint, and marks the row done.
  void Settle(QRgb* row, int y, int skipFrom, int skipTo);

  // Writes every row still waiting; the deferral ends.
  void SettleAll(uchar* bits, qsizetype bytesPerLine);

  // Drops what waits.
  void Cancel() { active_ = false; }

 private:
  FrameRows frame_{};
  std::vector<uint8_t> rows_;  // keeps its capacity from pass to pass
  bool active_ = false;
};

}  // namespace fourier
