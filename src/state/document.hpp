#pragma once

// What the user has built: the working signal, its spectrum and whether it was reset.

#include "platform/sample_array.hpp"

namespace fourier {

struct Document {
  bool Zeroed = false;    // reset by "&Zeruj" and nothing added since
  TSampleArray Signal;    // the working signal, elements 1..256
  TSampleArray Spectrum;  // its packed forward transform (see dsp/fft.hpp)

  // Bit for bit, as the history keeps a document and a file holds it: a change of no more than
  // a zero's sign is a change (a step to undo), and a NaN equals itself.
  friend bool operator==(const Document& a, const Document& b) {
    return a.Zeroed == b.Zeroed && a.Signal.SameBitsAs(b.Signal) && a.Spectrum.SameBitsAs(b.Spectrum);
  }
};

}  // namespace fourier
