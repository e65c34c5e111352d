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

}  // namespace

Readout HarmonicReadout(const Document& document, int h) {
  Readout readout{.What = Readout::Kind::Harmonic, .Index = h};
  TSampleArray transform = document.Signal;
  try {
    RealFFT(transform, kBins, 1);
    readout.Amplitude = HarmonicAmplitude(transform, h) / kBins;
    double peak = 0;
    for (int k = 1; k < kBins; ++k) peak = std::max(peak, HarmonicAmplitude(transform, k) / kBins);
    // The phase view shows no phase for rounding noise, nor does the readout.
    readout.Phased = readout.Amplitude > peak * kLeastPhasedAmplitude;
    if (readout.Phased) readout.PhaseDegrees = HarmonicPhase(transform, h) * 180 / std::numbers::pi;
    readout.Period = HarmonicPeriod(kSamples, h);
  } catch (const std::exception&) {
    return {.What = Readout::Kind::Harmonic, .Index = h};
  }
  readout.Measured = true;
  return readout;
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

Readout PeriodReadout(int position) {
  return {.What = Readout::Kind::GeneratorPeriod, .Period = PeriodAt(position)};
}

}  // namespace fourier
