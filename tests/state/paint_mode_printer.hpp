#pragma once

// How test failures print a paint request's mode: by its name.

#include <ostream>

#include "state/paint_request.hpp"

namespace fourier {

inline void PrintTo(PaintMode mode, std::ostream* os) {
  static const char* const kNames[] = {"ModeRestart", "ModeWaveform", "ModeIdle",    "ModeAdd",
                                       "ModeNoise",   "ModeEdit",     "ModeRelayout"};
  const auto code = static_cast<int32_t>(mode);
  if (code >= 0 && code < 7) {
    *os << kNames[code];
  } else {
    *os << "PaintMode(" << code << ")";
  }
}

}  // namespace fourier
