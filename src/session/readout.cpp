#include "session/readout.hpp"

#include <algorithm>
#include <exception>
#include <numbers>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;
constexpr int kBins = 128;

// The readout of harmonic h from the signal's transform and the peak of its harmonics.
Readout Measured(const TSampleArray& transform, double peak, int h) {
  Readout readout{.What = Readout::Kind::Harmonic, .Index = h, .Measured = true};
  readout.Amplitude = HarmonicAmplitude(transform, h) / kBins;
  // The phase view shows no phase for rounding noise, nor does the readout.
  readout.Phased = readout.Amplitude > peak * kLeastPhasedAmplitude;
  if (readout.Phased) readout.PhaseDegrees = HarmonicPhase(transform, h) * 180 / std::numbers::pi;
  readout.Period = HarmonicPeriod(kSamples, h);
  return readout;
}

// The signal's transform and the peak of its harmonics 1..127, in the signal's units.
double Transform(const Document& document, TSampleArray& transform) {
  transform = document.Signal;
  RealFFT(transform, kBins, 1);
  double peak = 0;
  for (int k = 1; k < kBins; ++k) peak = std::max(peak, HarmonicAmplitude(transform, k) / kBins);
  return peak;
}

}  // namespace

Readout HarmonicReadout(const Document& document, int h) {
  // The signal's own harmonics: the spectrum keeps an edit unscaled, the signal is shown
  // rescaled, and the readout speaks of what is shown.
  try {
    TSampleArray transform;
    const double peak = Transform(document, transform);
    return Measured(transform, peak, h);
  } catch (const std::exception&) {
    return {.What = Readout::Kind::Harmonic, .Index = h};
  }
}

std::vector<Readout> HarmonicReadouts(const Document& document) {
  std::vector<Readout> readouts;
  try {
    TSampleArray transform;
    const double peak = Transform(document, transform);
    for (int h = 1; h < kBins; ++h) readouts.push_back(Measured(transform, peak, h));
  } catch (const std::exception&) {
    readouts.clear();
    for (int h = 1; h < kBins; ++h) readouts.push_back({.What = Readout::Kind::Harmonic, .Index = h});
  }
  return readouts;
}

Readout ReadoutOf(const Document& document, const GeneratorControls& controls, Pointed pointed) {
  switch (pointed.What) {
    case Pointed::Kind::Harmonic: return HarmonicReadout(document, pointed.Index);
    case Pointed::Kind::Generator: {
      TSampleArray wave;
      GenerateWaveform(controls, kSamples, wave);
      return {.What = Readout::Kind::Generator, .Index = pointed.Index, .Value = wave[pointed.Index]};
    }
    case Pointed::Kind::Signal:
      return {.What = Readout::Kind::Signal, .Index = pointed.Index, .Value = document.Signal[pointed.Index]};
    case Pointed::Kind::Nothing: break;
  }
  return {};
}

Readout PeriodReadout(const GeneratorControls& controls) {
  return {.What = Readout::Kind::GeneratorPeriod, .Period = PeriodOf(controls)};
}

}  // namespace fourier
