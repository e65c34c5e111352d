/*
 * Converts a document between signal and packed spectrum with RealFFT, working on copies so that a
 * throwing transform leaves the document unchanged.
 */
#include "dsp/exact_spectrum.hpp"

#include <cstring>

#include "dsp/fft.hpp"
#include "platform/errors.hpp"

namespace fourier {

bool SignalIsRebuiltFrom(const Document& document) {
  TSampleArray rebuilt = document.Spectrum;
  try {
    RealFFT(rebuilt, kSpectrumPoints, -1);
  } catch (const EFourierError&) {
    return false;
  }
  for (int i = 1; i <= 2 * kSpectrumPoints; ++i) {
    const double value = rebuilt[i] / kSpectrumPoints;
    const double signal = document.Signal[i];
    // Comparing bytes tells 0.0 from -0.0, which == would not; the division above must match
    // RebuildSignalExactly's.
    if (std::memcmp(&value, &signal, sizeof value) != 0) return false;
  }
  return true;
}

void MakeSpectrumExact(Document& document) {
  if (SignalIsRebuiltFrom(document)) return;
  TSampleArray spectrum = document.Signal;
  RealFFT(spectrum, kSpectrumPoints, +1);
  document.Spectrum = spectrum;
}

void RebuildSignalExactly(Document& document) {
  TSampleArray signal = document.Spectrum;
  RealFFT(signal, kSpectrumPoints, -1);
  for (int i = 1; i <= 2 * kSpectrumPoints; ++i) signal[i] = signal[i] / kSpectrumPoints;
  document.Signal = signal;
}

HarmonicParts ExactParts(double amplitude, double phase) {
  // An amplitude of 0.5 is passed on as 64, which the division by 128 in RebuildSignalExactly
  // undoes.
  return PartsOf(amplitude * kSpectrumPoints, phase);
}

}  // namespace fourier
