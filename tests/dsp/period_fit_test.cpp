// "Fit to periods" on tones whose period is no whole number of samples: the fitted span holds
// whole periods of the strongest component, and the leakage of the cut period is gone.

#include "dsp/period_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dsp/harmonics.hpp"
#include "dsp/period_signal.hpp"

namespace fourier {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// `seconds` of a tone of fundamental f at `rate`: harmonics 1, 2, 3 of amplitudes 1, 1/2, 1/4
// (with `strongest` the harmonic made 1.5 instead).
std::vector<double> Tone(double f, int rate, double seconds, int strongest = 1) {
  std::vector<double> samples(static_cast<std::size_t>(rate * seconds));
  for (std::size_t j = 0; j < samples.size(); ++j) {
    double x = 0;
    for (int k = 1; k <= 3; ++k) {
      const double a = k == strongest && strongest != 1 ? 1.5 : std::pow(0.5, k - 1);
      x += a * std::sin(kTwoPi * k * f * static_cast<double>(j) / rate + 0.3 * k);
    }
    samples[j] = x;
  }
  return samples;
}

// The share of the span's spectrum (harmonics 1..127 of the span, by power) that lies off the
// bars of whole multiples of `periods`: the leakage a span of `periods` periods should not have.
double Leakage(const std::vector<double>& recording, int64_t start, int64_t length, int periods) {
  TSampleArray signal;
  ResamplePeriod(std::span(recording).subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length)), signal);
  const Document document = DocumentOfSignal(signal);
  double off = 0;
  double all = 0;
  for (int h = 1; h < 128; ++h) {
    const double power = std::pow(HarmonicAmplitude(document.Spectrum, h), 2);
    all += power;
    if (h % periods != 0) off += power;
  }
  return off / all;
}

struct FitCase {
  const char* name;
  double f;
  int rate;
  int64_t start;
  int64_t length;
  int strongest;    // the harmonic of f that is strongest
  int periods;      // of the strongest component, in the fitted span
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, TheFittedSpanHoldsWholePeriodsAndLosesTheLeakage) {
  const FitCase& c = GetParam();
  const std::vector<double> recording = Tone(c.f, c.rate, 1.0, c.strongest);
  const std::optional<PeriodFit> fit = FitToPeriods(recording, c.start, c.length);
  ASSERT_TRUE(fit);
  const double period = c.rate / (c.f * c.strongest);
  EXPECT_NEAR(fit->Period, period, period * 1e-5);
  EXPECT_EQ(fit->Periods, c.periods);
  EXPECT_EQ(fit->Length, std::llround(c.periods * period));
  EXPECT_EQ(fit->Start, c.start);
  // The cut span leaks about half its power into other bars (0.45 to 0.64 here); the fitted
  // one keeps what half a sample of rounding leaves (1e-4 at most here).
  const int fundamentalPeriods = std::max(1, c.periods / c.strongest);
  const double before = Leakage(recording, c.start, c.length, std::max(1, static_cast<int>(std::lround(c.length / period))));
  const double after = Leakage(recording, fit->Start, fit->Length, c.strongest == 1 ? c.periods : fundamentalPeriods);
  RecordProperty("leakage_before", std::to_string(before));
  RecordProperty("leakage_after", std::to_string(after));
  EXPECT_GT(before, 1e-2);
  EXPECT_LT(after, before / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, FitTest,
    testing::Values(
        // 220 Hz at 44.1 kHz: 200.45 samples a period; 900 samples are 4.49 of them.
        FitCase{"Voice220Hz44k", 220, 44100, 10000, 900, 1, 4},
        // 48 kHz: 218.18 samples; 1000 are 4.58 periods, rounded up to 5.
        FitCase{"Voice220Hz48k", 220, 48000, 20000, 1000, 1, 5},
        // 1 kHz at 44.1 kHz: 44.1 samples a period, 70 samples are 1.59 of them.
        FitCase{"ShortPeriods", 1000, 44100, 3000, 70, 1, 2},
        // 150 Hz whose 2nd harmonic is the strongest: 160 samples a period of 300 Hz at 48 kHz,
        // 1000 samples are 6.25 of them; six are three periods of the fundamental.
        FitCase{"SecondHarmonicStrongest", 150, 48000, 5000, 1000, 2, 6},
        // 97.3 Hz at 48 kHz over 8.4 periods.
        FitCase{"LowTone", 97.3, 48000, 100, 4143, 1, 8}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(PeriodFit, ASpanAtTheEndStartsEarlierToHoldItsPeriods) {
  const std::vector<double> recording = Tone(220, 44100, 0.1);
  const auto total = static_cast<int64_t>(recording.size());
  // 4.7 periods ending at the last sample: five whole ones do not fit after the start.
  const std::optional<PeriodFit> fit = FitToPeriods(recording, total - 942, 942);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->Periods, 5);
  EXPECT_EQ(fit->Start + fit->Length, total);
}

TEST(PeriodFit, NothingToFitInSilenceOrOutsideTheRecording) {
  const std::vector<double> silence(44100, 0.0);
  EXPECT_FALSE(FitToPeriods(silence, 0, 1000));
  const std::vector<double> constant(44100, 0.25);
  EXPECT_FALSE(FitToPeriods(constant, 0, 1000));
  const std::vector<double> tone = Tone(220, 44100, 0.1);
  EXPECT_FALSE(FitToPeriods(tone, 0, 1));
  EXPECT_FALSE(FitToPeriods(tone, 4000, 1000));  // past the end
  EXPECT_FALSE(FitToPeriods(tone, -1, 100));
}

}  // namespace
}  // namespace fourier
