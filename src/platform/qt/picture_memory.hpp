#pragma once

// The memory of the paint box's picture, kept from picture to picture, and the length of its
// rows. A row of exactly 4, 8 or 16 KiB (a box 1024, 2048 or 4096 device pixels wide) puts
// every row's pixel of a column in the same cache set: the chart's bars, written down their
// columns, then evict each other on every row, and such a box drew 5 times slower than one a
// few pixels narrower. Rows are therefore padded to an odd number of cache lines, so that a
// column's rows spread over every set. The padding lies past each row's last pixel, where
// nothing reads: QImage's readers (saving, copying, comparing, painting) go by the row's
// pixels and its length.

#include <QImage>
#include <vector>

namespace fourier {

class PictureMemory {
 public:
  // The row's length in pixels for a picture `width` pixels wide: width rounded up to whole
  // cache lines of 64 bytes (16 pixels), one more line when that makes an even count.
  static int RowPixels(int width);

  // A Format_RGB32 picture of width x height pixels (both above 0) over the kept memory, its
  // pixels as the memory held them. The memory is made anew, and only then, when the picture
  // does not fit it or would use less than a quarter of it. std::bad_alloc when there is none.
  // The picture is valid until the next Make.
  QImage Make(int width, int height);

 private:
  std::vector<QRgb> pixels_;
};

}  // namespace fourier
