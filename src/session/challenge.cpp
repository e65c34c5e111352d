#include "session/challenge.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Samples 1..256 times 2^-Exponent, which brings the largest magnitude into [0.5, 1): exact
// (bar results below the normal range), and whatever the samples, their squares' sum and their
// transform then fit a double. Exponent is 0 for samples all 0.
struct Scaled {
  TSampleArray Samples;
  int Exponent = 0;
};
Scaled ScaledOf(const TSampleArray& samples) {
  double largest = 0;
  for (int i = 1; i <= kSamples; ++i) largest = std::max(largest, std::abs(samples[i]));
  Scaled scaled;
  std::frexp(largest, &scaled.Exponent);
  for (int i = 1; i <= kSamples; ++i) scaled.Samples[i] = std::ldexp(samples[i], -scaled.Exponent);
  return scaled;
}

double RootSumOfSquares(const TSampleArray& samples) {
  double sum = 0;
  for (int i = 1; i <= kSamples; ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum);
}

// a 2^e, for a >= 0, clamped to the largest double.
double Times2To(double a, int e) {
  int exponent = 0;
  std::frexp(a, &exponent);
  if (a > 0 && exponent + e > std::numeric_limits<double>::max_exponent) return std::numeric_limits<double>::max();
  return std::ldexp(a, e);
}

// Whether a 2^e > b, for a, b >= 0, scaling only down so that nothing overflows.
bool Above(double a, int e, double b) { return e >= 0 ? a > std::ldexp(b, -e) : std::ldexp(a, e) > b; }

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
  // Worked on the difference and the target each scaled by a power of two: a signal of any
  // finite size (a harmonic typed as 1e155) has a finite score, and one of subnormal samples a
  // true one. The difference of a finite signal and a target of a few units is finite.
  TSampleArray difference;
  for (int i = 1; i <= kSamples; ++i) difference[i] = document.Signal[i] - target.Signal.Signal[i];
  const Scaled error = ScaledOf(difference);
  const Scaled energy = ScaledOf(target.Signal.Signal);
  ChallengeScore score;
  const double rootOfEnergy = RootSumOfSquares(energy.Samples);
  if (rootOfEnergy > 0) {
    score.ErrorPercent =
        Times2To(100 * (RootSumOfSquares(error.Samples) / rootOfEnergy), error.Exponent - energy.Exponent);
  }
  score.Solved = score.ErrorPercent < kSolvedPercent;
  // The transform is linear: the scaled difference's harmonics are the harmonics' differences,
  // scaled alike.
  TSampleArray transform = error.Samples;
  RealFFT(transform, kSamples / 2, +1);
  const double largest = LargestAmplitude(target.Signal.Spectrum);
  for (int h = 1; h <= kHarmonics; ++h) {
    if (Above(std::hypot(transform[2 * h + 1], transform[2 * h + 2]), error.Exponent, kWrongShare * largest)) {
      score.Wrong.push_back(h);
    }
  }
  return score;
}

}  // namespace fourier
