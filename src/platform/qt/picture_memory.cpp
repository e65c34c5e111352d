#include "platform/qt/picture_memory.hpp"

#include <cstddef>

namespace fourier {

namespace {

constexpr int kLinePixels = 64 / static_cast<int>(sizeof(QRgb));

}  // namespace

int PictureMemory::RowPixels(int width) {
  int lines = (width + kLinePixels - 1) / kLinePixels;
  if (lines % 2 == 0) ++lines;
  return lines * kLinePixels;
}

QImage PictureMemory::Make(int width, int height) {
  const int row = RowPixels(width);
  const auto needed = static_cast<std::size_t>(row) * static_cast<std::size_t>(height);
  // Dragging a window's edge makes a new picture at every step: its pixels go into memory kept
  // from the last one when they fit, rather than tens of megabytes asked for (and faulted in)
  // anew. Memory much larger than needed is given back.
  if (needed > pixels_.size() || needed < pixels_.size() / 4) pixels_ = std::vector<QRgb>(needed + needed / 4);
  return QImage(reinterpret_cast<uchar*>(pixels_.data()), width, height,
                static_cast<qsizetype>(row) * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32);
}

}  // namespace fourier
