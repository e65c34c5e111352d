#include "session/challenge.hpp"

#include <cmath>
#include <numbers>
#include <random>

#include "dsp/exact_spectrum.hpp"
#include "dsp/fft.hpp"
#include "dsp/fourier_series.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;
constexpr int kHarmonics = 127;
constexpr double kSolvedPercent = 2;
constexpr double kWrongShare = 0.05;

double LargestAmplitude(const TSampleArray& spectrum) {
  double largest = 0;
  for (int h = 1; h <= kHarmonics; ++h) largest = std::max(largest, HarmonicAmplitude(spectrum, h));
  return largest;
}

}  // namespace

ChallengeTarget TargetFor(int level, uint64_t seed) {
  // mt19937_64's numbers are the standard's own; uniform_int_distribution's mapping of them is
  // each library's (libstdc++ and the browser build's libc++ draw other targets from one seed),
  // so the draw is spelled out: the same seed is the same target on every build. The modulo's
  // bias is below 1e-17 for ranges this small.
  std::mt19937_64 random(seed ^ (0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(level)));
  const auto uniform = [&](int low, int high) {
    return low + static_cast<int>(random() % static_cast<uint64_t>(high - low + 1));
  };
  ChallengeTarget target;
  target.Level = level;
  Document& d = target.Signal;
  if (level <= 3) {
    // The classic waves in turn, three terms of their series.
    static constexpr ChallengeTarget::Kind kKinds[] = {ChallengeTarget::Kind::Square, ChallengeTarget::Kind::Sawtooth,
                                                       ChallengeTarget::Kind::Triangle};
    static constexpr Series kSeries[] = {Series::Square, Series::Sawtooth, Series::Triangle};
    const int which = (level - 1) % 3;
    target.What = kKinds[which];
    const int repeats = 1 << uniform(0, 2);  // periods in the record: 1, 2 or 4
    target.Period = kSamples / repeats;
    int terms = 0;
    for (int k = 1; terms < 3; ++k) {
      const SeriesTerm term = TermOf(kSeries[which], k);
      if (term.Amplitude == 0) continue;
      const HarmonicParts parts = ExactParts(term.Amplitude, term.Phase);
      SetHarmonic(d.Spectrum, k * repeats, parts.re, parts.im);
      ++terms;
    }
  } else {
    target.What = ChallengeTarget::Kind::Sum;
    for (int n = uniform(2, 5); n > 0; --n) {
      const int h = uniform(1, 24);
      const double amplitude = uniform(2, 10) / 10.0;
      const double phase = uniform(-3, 4) * std::numbers::pi / 4;
      const HarmonicParts parts = ExactParts(amplitude, phase);
      SetHarmonic(d.Spectrum, h, parts.re, parts.im);
    }
  }
  RebuildSignalExactly(d);
  return target;
}

Document ChallengeStart(const ChallengeTarget& target) {
  Document start;
  const double level = LargestAmplitude(target.Signal.Spectrum) * 0.1;
  for (int h = 1; h <= kHarmonics; ++h) {
    const HarmonicParts parts = PartsOf(level, 0);  // the spectrum's units: the target's are n A
    SetHarmonic(start.Spectrum, h, parts.re, parts.im);
  }
  RebuildSignalExactly(start);
  return start;
}

ChallengeScore ScoreOf(const Document& document, const ChallengeTarget& target) {
  ChallengeScore score;
  double error = 0, energy = 0;
  for (int i = 1; i <= kSamples; ++i) {
    const double difference = document.Signal[i] - target.Signal.Signal[i];
    error += difference * difference;
    energy += target.Signal.Signal[i] * target.Signal.Signal[i];
  }
  score.ErrorPercent = energy > 0 ? 100 * std::sqrt(error / energy) : 0;
  score.Solved = score.ErrorPercent < kSolvedPercent;
  TSampleArray transform = document.Signal;
  RealFFT(transform, kSamples / 2, +1);
  const double largest = LargestAmplitude(target.Signal.Spectrum);
  for (int h = 1; h <= kHarmonics; ++h) {
    const double re = transform[2 * h + 1] - target.Signal.Spectrum[2 * h + 1];
    const double im = transform[2 * h + 2] - target.Signal.Spectrum[2 * h + 2];
    if (std::hypot(re, im) > kWrongShare * largest) score.Wrong.push_back(h);
  }
  return score;
}

}  // namespace fourier
