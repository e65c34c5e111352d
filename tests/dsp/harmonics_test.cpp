// The harmonics of a packed spectrum, read back from the forward transform of known
// components, so amplitude and phase are checked against the signal they came from.

#include "dsp/harmonics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dsp/fft.hpp"

namespace fourier {
namespace {

constexpr double kPi = std::numbers::pi;

// The packed spectrum of 256 samples of A cos(pi h j / 128 + phi).
TSampleArray SpectrumOf(int h, double A, double phi) {
  TSampleArray data;
  for (int j = 0; j < 256; ++j) data[j + 1] = A * std::cos(kPi * h * j / 128 + phi);
  RealFFT(data, 128, +1);
  return data;
}

struct ComponentCase {
  const char* name;
  int harmonic;
  double amplitude;
  double phase;  // radians
  friend void PrintTo(const ComponentCase& c, std::ostream* os) { *os << c.name; }
};

class HarmonicTest : public testing::TestWithParam<ComponentCase> {};

TEST_P(HarmonicTest, AmplitudeIsNTimesAAndPhaseIsPhi) {
  const ComponentCase& c = GetParam();
  const TSampleArray spectrum = SpectrumOf(c.harmonic, c.amplitude, c.phase);
  EXPECT_NEAR(HarmonicAmplitude(spectrum, c.harmonic), 128 * c.amplitude, 1e-10);
  EXPECT_NEAR(HarmonicPhase(spectrum, c.harmonic), c.phase, 1e-12);
  // Every other harmonic is absent.
  const int other = c.harmonic == 1 ? 2 : 1;
  EXPECT_LT(HarmonicAmplitude(spectrum, other), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Harmonics, HarmonicTest,
                         testing::Values(
                             // cos: phase 0.
                             ComponentCase{"Cosine", 1, 1.0, 0.0},
                             // sin(x) = cos(x - pi/2): a sine lags a quarter turn.
                             ComponentCase{"Sine", 5, 2.0, -kPi / 2}, ComponentCase{"Phase1", 17, 0.5, 1.0},
                             ComponentCase{"PhaseNear180", 64, 3.0, 3.0},
                             ComponentCase{"PhaseNegative", 126, 0.25, -2.5}, ComponentCase{"Highest", 127, 1.0, 0.75}),
                         [](const auto& info) { return info.param.name; });

TEST(Harmonics, AZeroHarmonicHasAmplitudeAndPhaseZeroWhateverTheSignsOfItsZeros) {
  // A click on the baseline multiplies the pair by 0 and keeps the signs: -0 for a negative part.
  for (const auto& [re, im] : {std::pair{0.0, 0.0}, {-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}}) {
    TSampleArray removed;
    removed[7] = re;
    removed[8] = im;
    EXPECT_EQ(HarmonicAmplitude(removed, 3), 0.0);
    EXPECT_EQ(HarmonicPhase(removed, 3), 0.0) << std::signbit(re) << std::signbit(im);
  }
}

TEST(Harmonics, HarmonicZeroIsNoPairAndRaisesRangeError) {
  TSampleArray spectrum;
  EXPECT_THROW(HarmonicAmplitude(spectrum, 0), ERangeError);
  EXPECT_THROW(HarmonicPhase(spectrum, 0), ERangeError);
  EXPECT_THROW(ScaleHarmonic(spectrum, 0, 2.0), ERangeError);
  EXPECT_THROW(HarmonicAmplitude(spectrum, 256), ERangeError);  // elements 513 and 514
}

TEST(Harmonics, ScalingChangesTheAmplitudeAndKeepsThePhase) {
  TSampleArray spectrum = SpectrumOf(7, 1.5, 0.6);
  const TSampleArray before = spectrum;
  ScaleHarmonic(spectrum, 7, 2.5);
  EXPECT_NEAR(HarmonicAmplitude(spectrum, 7), 2.5 * 128 * 1.5, 1e-9);
  EXPECT_NEAR(HarmonicPhase(spectrum, 7), 0.6, 1e-12);
  for (int e = 1; e <= 512; ++e) {
    if (e != 15 && e != 16) {
      ASSERT_EQ(spectrum[e], before[e]) << e;  // only harmonic 7 changes
    }
  }
  ScaleHarmonic(spectrum, 7, 0.0);
  EXPECT_EQ(HarmonicAmplitude(spectrum, 7), 0.0);
}

TEST(Harmonics, ScalingPastADoubleRaisesOverflow) {
  TSampleArray spectrum;
  spectrum[3] = 1e300;
  EXPECT_THROW(ScaleHarmonic(spectrum, 1, 1e10), EOverflow);
}

TEST(Harmonics, BarIHoldsHarmonicIMinusOneAndElementsOneAndTwoDoNotCount) {
  TSampleArray spectrum;
  spectrum[1] = 1e6;  // the sum and the highest harmonic are not bars
  spectrum[2] = -1e6;
  spectrum[2 * 4 + 1] = 3;  // harmonic 4: amplitude 5
  spectrum[2 * 4 + 2] = -4;
  TSampleArray amplitudes;
  amplitudes[1] = -7;
  amplitudes[129] = -7;
  BarAmplitudes(spectrum, 128, amplitudes);
  for (int i = 2; i <= 128; ++i) ASSERT_EQ(amplitudes[i], i == 5 ? 5.0 : 0.0) << "bar " << i;
  EXPECT_EQ(amplitudes[1], -7);  // left as they were
  EXPECT_EQ(amplitudes[129], -7);
  EXPECT_EQ(PeakAmplitudeOf(amplitudes, 128), 5.0);
}

TEST(Harmonics, AnAmplitudeBeyondADoubleRaisesOverflow) {
  TSampleArray spectrum;
  spectrum[3] = 1.5e308;  // each part fits, their magnitude does not
  spectrum[4] = 1.5e308;
  TSampleArray amplitudes;
  EXPECT_THROW(BarAmplitudes(spectrum, 128, amplitudes), EOverflow);
}

TEST(Harmonics, PeriodIsSamplesPerCycle) {
  EXPECT_EQ(HarmonicPeriod(256, 1), 256.0);
  EXPECT_EQ(HarmonicPeriod(256, 3), 256.0 / 3);
  EXPECT_EQ(HarmonicPeriod(256, 127), 256.0 / 127);
  EXPECT_THROW(HarmonicPeriod(256, 0), EZeroDivide);
}

}  // namespace
}  // namespace fourier
