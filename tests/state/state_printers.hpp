#pragma once

// How test failures print the document and a paint request's mode: by names and values.

#include <ostream>

#include "state/document.hpp"
#include "state/paint_request.hpp"

namespace fourier {

inline void PrintTo(PaintMode mode, std::ostream* os) {
  static const char* const kNames[] = {"ModeRestart", "ModeWaveform", "ModeIdle",        "ModeAdd",    "ModeNoise",
                                       "ModeEdit",    "ModeRelayout", "ModeRedraw",      "ModeSetHarmonic",
                                       "ModeReplace"};
  const auto code = static_cast<int32_t>(mode);
  if (code >= 0 && code <= static_cast<int32_t>(kLastPaintMode)) {
    *os << kNames[code];
  } else {
    *os << "PaintMode(" << code << ")";
  }
}

// The flag and the first samples of each array, enough to tell documents apart at a glance.
inline void PrintTo(const Document& d, std::ostream* os) {
  *os << "{Zeroed " << d.Zeroed << ", Signal " << d.Signal[1] << " " << d.Signal[2] << " ... " << d.Signal[256]
      << ", Spectrum " << d.Spectrum[1] << " " << d.Spectrum[3] << " " << d.Spectrum[4] << " ...}";
}

}  // namespace fourier
