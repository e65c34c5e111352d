#pragma once

// What the user has built: the working signal, its spectrum and whether it was reset.

#include "platform/sample_array.hpp"

namespace fourier {

struct Document {
  bool Zeroed = false;    // reset by "&Zeruj" and nothing added since
  TSampleArray Signal;    // the working signal, elements 1..256
  TSampleArray Spectrum;  // its packed forward transform (see dsp/fft.hpp)

  friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace fourier
