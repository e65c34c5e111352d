#pragma once

// A document as the lesson leaves it after "Prostok" at the longest period and "Dodaj sin" on
// noise: a square wave whose odd harmonics stand out, with every other harmonic present too,
// and samples that need all 17 digits.

#include "dsp/fft.hpp"
#include "dsp/noise.hpp"
#include "dsp/waveform.hpp"
#include "platform/random.hpp"
#include "state/document.hpp"

namespace fourier::testing_support {

// The square wave of period 256: +1 for samples 1..128, -1 for 129..256.
inline GeneratorControls SquareControls() { return {100, false, true, false}; }

inline Document LessonDocument() {
  Document document;
  RandSeed(12);
  FillWithNoise(document.Signal, 256);
  TSampleArray wave;
  GenerateWaveform(SquareControls(), 256, wave);
  for (int i = 1; i <= 256; ++i) document.Signal[i] += wave[i];
  document.Spectrum = document.Signal;
  RealFFT(document.Spectrum, 128, +1);
  return document;
}

}  // namespace fourier::testing_support
