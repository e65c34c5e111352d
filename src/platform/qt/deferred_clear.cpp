/*
 * Keeps one mark per row, 1 while the clear still owes that row its pixels: Start sets them all,
 * Settle drops one, and SettleAll writes what is left.
 */
#include "platform/qt/deferred_clear.hpp"

namespace fourier {

void DeferredClear::Start(const FrameRows& frame) {
  frame_ = frame;
  rows_.assign(static_cast<std::size_t>(frame.bottom), 1);
  active_ = true;
}

void DeferredClear::Settle(QRgb* row, int y, int skipFrom, int skipTo) {
  frame_.WriteRow(row, y, skipFrom, skipTo);
  rows_[static_cast<std::size_t>(y)] = 0;
}

void DeferredClear::SettleAll(uchar* bits, qsizetype bytesPerLine) {
  if (!active_) return;
  for (int y = 0; y < static_cast<int>(rows_.size()); ++y) {
    // The empty skip range 0 to 0 makes Settle write the whole row.
    if (rows_[static_cast<std::size_t>(y)] != 0) Settle(reinterpret_cast<QRgb*>(bits + y * bytesPerLine), y, 0, 0);
  }
  active_ = false;
}

}  // namespace fourier
