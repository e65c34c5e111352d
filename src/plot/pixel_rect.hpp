#pragma once

#include "platform/checked_int.hpp"

namespace fourier {

// A rectangle of the paint box as the canvas's Rectangle takes it: the pixels from (Left, Top)
// up to, not including, (Right, Bottom); y grows downwards.
struct PixelRect {
  Int32 Left;
  Int32 Top;
  Int32 Right;
  Int32 Bottom;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace fourier
