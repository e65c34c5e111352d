// The tone against the direct sum of the discrete Fourier transform of what it plays, and
// against cosines written out by hand: the harmonics at 220 Hz x k with their amplitudes and
// phases and nothing else, the -3 dBFS peak, the fades and the switch at a period boundary.

#include "dsp/tone.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "dsp/harmonics.hpp"

namespace fourier {
namespace {

constexpr double kPi = std::numbers::pi;

// Every harmonic 1..127 of random parts, and a mean and a highest harmonic that must not sound.
TSampleArray RichSpectrum() {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> uniform(-100.0, 100.0);
  TSampleArray spectrum;
  spectrum[1] = 5000;
  spectrum[2] = -3000;
  for (int e = 3; e <= 256; ++e) spectrum[e] = uniform(engine);
  return spectrum;
}

// Harmonic h alone, as A cos(pi h j/128 + phi) gives it: re = 128 A cos(phi), im = -128 A sin(phi).
TSampleArray HarmonicAlone(int h, double phase = 0) {
  TSampleArray spectrum;
  spectrum[2 * h + 1] = 128 * std::cos(phase);
  spectrum[2 * h + 2] = -128 * std::sin(phase);
  return spectrum;
}

// `count` samples of the tone once it plays steadily, from the start of a period.
std::vector<double> Steady(const TSampleArray& spectrum, int rate, int count) {
  ToneGenerator generator(rate);
  generator.Start(TonePeriod(spectrum, rate));
  // rate / gcd(220, rate) samples are 11 whole periods at both rates: the fade-in is over and
  // the next sample starts a period again.
  std::vector<double> skipped(static_cast<std::size_t>(rate / std::gcd(220, rate)));
  generator.Render(skipped);
  std::vector<double> samples(static_cast<std::size_t>(count));
  generator.Render(samples);
  return samples;
}

// The components of one second of samples: for a x_m = a cos(2 pi f m / N + phi) with a whole
// number f of hertz, (2 / N) sum_m x_m exp(-2 pi i f m / N) = a exp(i phi). The angle is
// reduced in integers, so every term is as exact as a cosine can be.
class SecondTransform {
 public:
  explicit SecondTransform(const std::vector<double>& second) : x_(second), turn_(second.size()) {
    const auto n = static_cast<long double>(second.size());
    for (std::size_t m = 0; m < turn_.size(); ++m)
      turn_[m] = std::polar(1.0L, -2 * std::numbers::pi_v<long double> * m / n);
  }
  std::complex<double> At(long long f) const {
    const auto n = static_cast<long long>(x_.size());
    std::complex<long double> sum = 0;
    for (long long m = 0; m < n; ++m)
      sum += static_cast<long double>(x_[m]) * turn_[static_cast<std::size_t>(f * m % n)];
    return std::complex<double>(sum * (2.0L / static_cast<long double>(n)));
  }

 private:
  const std::vector<double>& x_;
  std::vector<std::complex<long double>> turn_;
};

struct RateCase {
  const char* name;
  int rate;
  int top;  // the highest k with 220 k below rate / 2
  friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};

class ToneAtRate : public testing::TestWithParam<RateCase> {};

TEST_P(ToneAtRate, OneSecondHoldsExactlyTheSignalsHarmonicsBelowNyquist) {
  const auto [name, rate, top] = GetParam();
  const TSampleArray spectrum = RichSpectrum();
  const std::vector<double> second = Steady(spectrum, rate, rate);
  const SecondTransform transform(second);

  // Harmonic k as the samples hold it: n A exp(i phi) = re - i im. The fundamental gives the
  // one gain of the whole tone, a positive real number.
  const auto partOf = [&](int k) { return std::complex<double>(spectrum[2 * k + 1], -spectrum[2 * k + 2]); };
  const std::complex<double> gain = transform.At(220) / partOf(1);
  ASSERT_GT(gain.real(), 0);
  EXPECT_NEAR(gain.imag(), 0, 1e-12);
  double energy = 0;  // of the harmonics found
  for (int k = 1; k <= top; ++k) {
    const std::complex<double> found = transform.At(220LL * k);
    EXPECT_LT(std::abs(found - gain.real() * partOf(k)), 1e-9) << "harmonic " << k;
    energy += std::norm(found) / 2;
  }
  // Parseval: the mean square of the samples is the harmonics' energy, so there is nothing
  // else: no mean, no highest harmonic, no harmonic at or above Nyquist folded back.
  double meanSquare = 0;
  for (const double x : second) meanSquare += x * x / rate;
  EXPECT_NEAR(meanSquare, energy, 1e-9 * energy);
}

TEST_P(ToneAtRate, TheLoudestSampleIsMinus3dBFSWhateverTheSignalsScale) {
  const auto [name, rate, top] = GetParam();
  const TSampleArray spectrum = RichSpectrum();
  // A whole cycle of the grid: every point of the period a sample can fall on.
  const int points = rate / std::gcd(220, rate);
  const std::vector<double> tone = Steady(spectrum, rate, points);
  double peak = 0;
  for (const double x : tone) peak = std::max(peak, std::abs(x));
  EXPECT_NEAR(peak, std::pow(10.0, -3.0 / 20), 1e-15);
  for (const double scale : {1e-300, 1e300}) {
    TSampleArray scaled;
    for (int e = 1; e <= 256; ++e) scaled[e] = spectrum[e] * scale;
    const std::vector<double> same = Steady(scaled, rate, points);
    for (int m = 0; m < points; ++m) ASSERT_NEAR(same[m], tone[m], 1e-13) << "scale " << scale << ", sample " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, ToneAtRate,
                         testing::Values(
                             // 44100 / 440 = 100.2: 22000 Hz sounds, 22220 Hz would fold back.
                             RateCase{"At44100", 44100, 100},
                             // 48000 / 440 = 109.1: 23980 Hz sounds, 24200 Hz would fold back.
                             RateCase{"At48000", 48000, 109}),
                         [](const auto& info) { return info.param.name; });

struct SoundCase {
  const char* name;
  TSampleArray spectrum;
  int rate;
  bool sounds;
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

class ToneOrSilence : public testing::TestWithParam<SoundCase> {};

TEST_P(ToneOrSilence, OnlyHarmonicsBelowNyquistSound) {
  const SoundCase& c = GetParam();
  const std::vector<double> tone = Steady(c.spectrum, c.rate, c.rate / 10);
  double peak = 0;
  for (const double x : tone) {
    ASSERT_TRUE(std::isfinite(x));
    peak = std::max(peak, std::abs(x));
  }
  if (c.sounds) {
    EXPECT_GT(peak, 0.7);
  } else {
    EXPECT_EQ(peak, 0);
  }
}

Document ZeroedDocument() {
  Document document;
  document.Zeroed = true;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = 1.0;
  return document;
}

TSampleArray MeanAndHighest() {
  TSampleArray spectrum;
  spectrum[1] = 256;
  spectrum[2] = 128;
  return spectrum;
}

INSTANTIATE_TEST_SUITE_P(
    Spectra, ToneOrSilence,
    testing::Values(SoundCase{"NothingIsSilence", TSampleArray{}, 44100, false},
                    SoundCase{"TheMeanAndTheHighestHarmonicAreSilence", MeanAndHighest(), 44100, false},
                    // After "Zeruj" the signal is constant: its transform is the mean alone.
                    SoundCase{"AZeroedSignalIsSilence", SignalSpectrum(ZeroedDocument()), 48000, false},
                    // 100 x 220 = 22000 Hz < 22050 Hz; 101 x 220 = 22220 Hz lies above 44100's
                    // Nyquist but below 48000's.
                    SoundCase{"Harmonic100SoundsAt44100", HarmonicAlone(100), 44100, true},
                    SoundCase{"Harmonic101IsSilentAt44100", HarmonicAlone(101), 44100, false},
                    SoundCase{"Harmonic101SoundsAt48000", HarmonicAlone(101), 48000, true},
                    SoundCase{"Harmonic127IsSilentAt48000", HarmonicAlone(127), 48000, false}),
    [](const auto& info) { return info.param.name; });

// The fundamental alone with phase 0 plays as kTonePeak cos(2 pi 220 m / rate), exactly.
double Cosine(int rate, long long m, double phase = 0) {
  return kTonePeak * std::cos(2 * kPi * static_cast<double>(220 * m % rate) / rate + phase);
}

TEST(ToneGenerator, FadesInOver10msFrom0AndOutOver10msTo0) {
  for (const int rate : {44100, 48000}) {
    SCOPED_TRACE(rate);
    ToneGenerator generator(rate);
    const int fade = rate / 100;  // 10 ms: 441 and 480 samples
    ASSERT_EQ(generator.FadeLength(), fade);
    generator.Start(TonePeriod(HarmonicAlone(1), rate));
    std::vector<double> tone(static_cast<std::size_t>(fade + 1000));
    generator.Render(tone);
    EXPECT_EQ(tone[0], 0);
    // In between, a level from 0 to 1 that only rises, half way after 5 ms.
    double level = 0;
    for (int m = 1; m < fade; ++m) {
      if (std::abs(Cosine(rate, m)) < 0.1) continue;
      const double now = tone[m] / Cosine(rate, m);
      EXPECT_GE(now, level - 1e-12) << m;
      EXPECT_LT(now, 1) << m;
      level = now;
      if (m == fade / 2) {
        EXPECT_NEAR(now, 0.5, 0.01);
      }
    }
    for (int m = fade; m < fade + 1000; ++m) ASSERT_NEAR(tone[m], Cosine(rate, m), 1e-12) << m;

    generator.Stop();
    std::vector<double> end(static_cast<std::size_t>(2 * fade));
    generator.Render(end);
    const int start = fade + 1000;
    EXPECT_NEAR(end[0], Cosine(rate, start), 1e-12);
    level = 1;
    for (int m = 1; m < fade; ++m) {
      if (std::abs(Cosine(rate, start + m)) < 0.1) continue;
      const double now = end[m] / Cosine(rate, start + m);
      EXPECT_LE(now, level + 1e-12) << m;
      EXPECT_GT(now, 0) << m;
      level = now;
    }
    for (int m = fade; m < 2 * fade; ++m) ASSERT_EQ(end[m], 0) << m;
    EXPECT_FALSE(generator.Sounding());
  }
}

TEST(ToneGenerator, AChangeCrossfadesOverThePeriodAfterTheNextBoundaryWithoutAJump) {
  const int rate = 44100;
  ToneGenerator generator(rate);
  generator.Start(TonePeriod(HarmonicAlone(1), rate));
  const long long changedAt = 3000;  // past the fade-in, 0.96 of the way through a period
  std::vector<double> tone(static_cast<std::size_t>(changedAt));
  generator.Render(tone);
  // The cosine goes on to the boundary, then the cosine turned over, which starts at -0.708
  // where the cosine is at +0.708: switched straight, the wave would jump by 1.416.
  generator.Change(TonePeriod(HarmonicAlone(1, kPi), rate));
  std::vector<double> after(1000);
  generator.Render(after);
  tone.insert(tone.end(), after.begin(), after.end());

  // Sample m is the first of a period when 220 m / rate passes a whole number there.
  const auto boundaryFrom = [&](long long m) {
    while (220 * m % rate >= 220) ++m;
    return m;
  };
  const long long boundary = boundaryFrom(changedAt);
  const long long next = boundaryFrom(boundary + 1);
  ASSERT_LE(boundary - changedAt, 201);  // within one period of 200.45 samples
  for (long long m = changedAt - 500; m < boundary; ++m) ASSERT_NEAR(tone[m], Cosine(rate, m), 1e-12) << m;
  for (long long m = next; m < static_cast<long long>(tone.size()); ++m)
    ASSERT_NEAR(tone[m], Cosine(rate, m, kPi), 1e-12) << m;
  // A steady 220 Hz wave at this peak moves by at most 2 pi 220 / 44100 x 0.708 = 0.022 from
  // one sample to the next; the crossfade's weight moves by at most pi / 2 / 200 a sample,
  // adding 2 x 0.0078 x 0.708 = 0.011 at most.
  for (long long m = boundary - 1; m <= next; ++m) EXPECT_LT(std::abs(tone[m + 1] - tone[m]), 0.034) << m;
}

TEST(ToneGenerator, TheNewestOfTheChangesWaitingForABoundaryIsTheOneHeard) {
  const int rate = 48000;
  ToneGenerator generator(rate);
  generator.Start(TonePeriod(HarmonicAlone(1), rate));
  std::vector<double> start(1000);
  generator.Render(start);
  generator.Change(TonePeriod(HarmonicAlone(2), rate));
  generator.Change(TonePeriod(HarmonicAlone(1, kPi), rate));
  // Two boundaries later the crossfade is over: 218.2 samples a period.
  std::vector<double> later(2000);
  generator.Render(later);
  for (int m = 500; m < 2000; ++m) ASSERT_NEAR(later[m], Cosine(rate, 1000 + m, kPi), 1e-12) << m;
}

TEST(RenderTone, ASoundFileFadesInFrom0AndOutTo0AroundTheSteadyTone) {
  const std::vector<double> tone = RenderTone(HarmonicAlone(1), 44100, 88200);
  ASSERT_EQ(tone.size(), 88200u);
  EXPECT_EQ(tone.front(), 0);
  EXPECT_EQ(tone.back(), 0);
  for (int m = 441; m < 88200 - 442; ++m) ASSERT_NEAR(tone[m], Cosine(44100, m), 1e-12) << m;
}

TEST(TonePeriod, RatesOutsideTheOutputsRangeAreRefused) {
  EXPECT_THROW(TonePeriod(HarmonicAlone(1), 7999), ERangeError);
  EXPECT_THROW(TonePeriod(HarmonicAlone(1), 384001), ERangeError);
  ToneGenerator generator(44100);
  EXPECT_THROW(generator.Start(TonePeriod(HarmonicAlone(1), 48000)), ERangeError);
}

}  // namespace
}  // namespace fourier
