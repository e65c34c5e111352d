// A period of any length as the lesson's 256 samples (libsamplerate): a piece of whole periods
// of a tone gives its harmonics in their own bars and nothing else, 256 values are taken bit
// for bit, and the magnitude of the values does not matter.

#include "dsp/period_signal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "dsp/harmonics.hpp"
#include "platform/errors.hpp"

namespace fourier {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// n samples of sum_k a_k cos(2 pi k periods j / n + k) for the harmonics k = 1, 2, 3 of amplitudes
// 1, 1/2, 1/4: `periods` whole periods of a tone in n samples.
std::vector<double> Tone(int n, int periods, double scale = 1) {
  std::vector<double> samples(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    double x = 0;
    for (int k = 1; k <= 3; ++k) x += std::pow(0.5, k - 1) * std::cos(kTwoPi * k * periods * j / n + k);
    samples[static_cast<std::size_t>(j)] = scale * x;
  }
  return samples;
}

struct LengthCase {
  const char* name;
  int count;    // samples in the period handed over
  int periods;  // whole periods of the tone's fundamental in it
  friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class PeriodLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(PeriodLengthTest, WholePeriodsGiveTheirHarmonicsAndNothingElse) {
  const auto [name, count, periods] = GetParam();
  TSampleArray signal;
  ResamplePeriod(Tone(count, periods), signal);
  const Document document = DocumentOfSignal(signal);
  // Harmonic k of the tone is bar k * periods, with its amplitude; every other bar is leakage.
  double leakage = 0;
  for (int h = 1; h < 128; ++h) {
    const double amplitude = HarmonicAmplitude(document.Spectrum, h) / 128;
    if (h % periods == 0 && h / periods <= 3) {
      EXPECT_NEAR(amplitude, std::pow(0.5, h / periods - 1), 2e-3) << "harmonic " << h;
    } else {
      leakage = std::max(leakage, amplitude);
    }
  }
  EXPECT_LT(leakage, 1e-4);
  // The resampled sine keeps its phase: sample 1 is the tone's value at time 0.
  EXPECT_NEAR(signal[1], Tone(count, periods)[0], 2e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PeriodLengthTest,
    testing::Values(LengthCase{"ShorterThan256", 100, 4},      // upsampled by 2.56
                    LengthCase{"OneSampleMore", 257, 5},       // nearly 1
                    LengthCase{"A44kHzSpan", 802, 4},          // four periods of 220 Hz at 44.1 kHz, rounded
                    LengthCase{"ASecondAt48kHz", 48000, 10},   // downsampled by 187.5
                    LengthCase{"TheLongest", 65536, 7}),       // the converter's limit of 1/256
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(PeriodSignal, ExactlyTheLessonsCountIsTakenBitForBit) {
  std::vector<double> values(256);
  for (int j = 0; j < 256; ++j) values[static_cast<std::size_t>(j)] = std::sin(j * 0.1) * 1e-3;
  values[0] = -0.0;
  values[1] = std::numeric_limits<double>::denorm_min();
  values[2] = std::numeric_limits<double>::max();
  values[3] = std::numeric_limits<double>::lowest();
  TSampleArray signal;
  signal[257] = 7;  // past the period: untouched
  ResamplePeriod(values, signal);
  EXPECT_EQ(std::memcmp(&signal[1], values.data(), 256 * sizeof(double)), 0);
  EXPECT_EQ(signal[257], 7);
}

TEST(PeriodSignal, TheValuesMagnitudeDoesNotMatter) {
  // Beyond a float's range and down among the subnormals, the shape comes through the same.
  for (const double scale : {1e300, 1e-300, 1.0}) {
    TSampleArray signal;
    ResamplePeriod(Tone(300, 2, scale), signal);
    TSampleArray unit;
    ResamplePeriod(Tone(300, 2), unit);
    for (int i = 1; i <= 256; ++i) EXPECT_NEAR(signal[i] / scale, unit[i], 1e-6) << "scale " << scale << " sample " << i;
  }
}

TEST(PeriodSignal, RefusesWhatCannotBeAPeriod) {
  TSampleArray signal;
  const TSampleArray untouched = signal;
  EXPECT_THROW(ResamplePeriod({}, signal), ERangeError);
  EXPECT_THROW(ResamplePeriod(std::vector<double>(kMaxPeriodSamples + 1), signal), ERangeError);
  std::vector<double> infinite(300, 1.0);
  infinite[5] = std::numeric_limits<double>::infinity();
  EXPECT_THROW(ResamplePeriod(infinite, signal), EInvalidOp);
  // The largest doubles overshoot past the range where the converter rings.
  std::vector<double> edge(300);
  for (std::size_t j = 0; j < edge.size(); ++j) edge[j] = j < 150 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  EXPECT_THROW(ResamplePeriod(edge, signal), EOverflow);
  EXPECT_EQ(signal, untouched);
}

TEST(PeriodSignal, ADocumentOfASignalIsItsForwardTransform) {
  TSampleArray signal;
  for (int i = 1; i <= 256; ++i) signal[i] = i == 1 ? 256 : 0;
  const Document document = DocumentOfSignal(signal);
  EXPECT_FALSE(document.Zeroed);
  EXPECT_EQ(document.Signal, signal);
  // An impulse at sample 0: every harmonic 256 with phase 0.
  for (int h = 1; h < 128; ++h) EXPECT_DOUBLE_EQ(HarmonicAmplitude(document.Spectrum, h), 256.0);
}

}  // namespace
}  // namespace fourier
