#include "dsp/harmonics.hpp"

#include <cmath>

#include "platform/float_checks.hpp"

namespace fourier {
namespace {

// Harmonic 0 would be the sum of the samples and the highest harmonic, packed in elements 1
// and 2: they are no pair.
Int32 RealIndex(Int32 h) {
  if (h < 1) ThrowRangeError();
  return Int32(2) * h + Int32(1);
}
Int32 ImaginaryIndex(Int32 h) { return Int32(2) * h + Int32(2); }

}  // namespace

double HarmonicAmplitude(const TSampleArray& spectrum, Int32 h) {
  const long double re = spectrum[RealIndex(h)];
  const long double im = spectrum[ImaginaryIndex(h)];
  return StoreDouble(std::sqrt(re * re + im * im));
}

double HarmonicPhase(const TSampleArray& spectrum, Int32 h) {
  const double re = spectrum[RealIndex(h)];
  const double im = spectrum[ImaginaryIndex(h)];
  // A harmonic removed by a click keeps the signs of its zeros, and atan2 would give +-pi.
  if (re == 0 && im == 0) return 0;
  // The component gives n A cos(phi) in the real part and -n A sin(phi) in the imaginary one.
  return std::atan2(-im, re);
}

void ScaleHarmonic(TSampleArray& spectrum, Int32 h, double ratio) {
  const Int32 re = RealIndex(h);
  const Int32 im = ImaginaryIndex(h);
  spectrum[re] = StoreDouble(static_cast<long double>(ratio) * spectrum[re]);
  spectrum[im] = StoreDouble(static_cast<long double>(ratio) * spectrum[im]);
}

void SetHarmonic(TSampleArray& spectrum, Int32 h, long double re, long double im) {
  const Int32 reIndex = RealIndex(h);
  const Int32 imIndex = ImaginaryIndex(h);
  const double storedRe = StoreDouble(re);
  const double storedIm = StoreDouble(im);
  spectrum[reIndex] = storedRe;
  spectrum[imIndex] = storedIm;
}

HarmonicParts PartsOf(double amplitude, double phase) {
  return {static_cast<long double>(amplitude) * std::cos(phase),
          -static_cast<long double>(amplitude) * std::sin(phase)};
}

void BarAmplitudes(const TSampleArray& spectrum, Int32 binCount, TSampleArray& amplitudes) {
  for (Int32 i = 2; i <= binCount; i += 1) amplitudes[i] = HarmonicAmplitude(spectrum, i - 1);
}

double PeakAmplitudeOf(const TSampleArray& amplitudes, Int32 binCount) {
  double peak = -1e30;
  for (Int32 i = 2; i <= binCount; i += 1) {
    if (!(peak >= amplitudes[i])) peak = amplitudes[i];
  }
  return peak;
}

double HarmonicPeriod(Int32 sampleCount, Int32 h) { return StoreDouble(Divide(sampleCount.value(), h.value())); }

}  // namespace fourier
