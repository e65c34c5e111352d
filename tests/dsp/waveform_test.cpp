// The waveform generator against the worked values of its period, half waves and impulses.

#include "dsp/waveform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace fourier {
namespace {

std::vector<int> Every(int first, int last, int step) {
  std::vector<int> list;
  for (int i = first; i <= last; i += step) list.push_back(i);
  return list;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Generator {
 public:
  explicit Generator(int position, bool sine, bool square, bool impulses)
      : values_(GenerateWaveform(GeneratorControls{position, sine, square, impulses}, 256, wave_)) {}
  const GeneratorValues& Values() const { return values_; }
  double operator[](int i) const { return wave_[i]; }

  // The samples that hold 1.0; every other one must hold 0.0.
  std::vector<int> Impulses() const {
    std::vector<int> found;
    for (int i = 1; i <= 256; ++i) {
      EXPECT_TRUE(wave_[i] == 0.0 || wave_[i] == 1.0) << "sample " << i;
      if (wave_[i] == 1.0) found.push_back(i);
    }
    return found;
  }
  // The samples at which the level differs from the one before; sample 1 must be +1.
  std::vector<int> SignChanges() const {
    EXPECT_EQ(wave_[1], 1.0);
    std::vector<int> found;
    for (int i = 2; i <= 256; ++i) {
      EXPECT_EQ(std::abs(wave_[i]), 1.0) << "sample " << i;
      if (wave_[i] != wave_[i - 1]) found.push_back(i);
    }
    return found;
  }

 private:
  TSampleArray wave_;
  GeneratorValues values_;
};

struct PeriodCase {
  const char* name;
  int position;
  double period;
  double angularStep;
  double halfPeriod;
  std::vector<int> boundaries;  // where the square wave changes sign and the impulses fall
  friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
};

class WaveformTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(WaveformTest, PeriodAndWorkingValues) {
  const PeriodCase& c = GetParam();
  const Generator g(c.position, true, false, false);
  EXPECT_EQ(g.Values().Period, c.period);
  EXPECT_NEAR(g.Values().AngularStep, c.angularStep, 1e-16);
}

TEST_P(WaveformTest, SquareWaveChangesSignWhereTheCounterPassesTheHalfPeriod) {
  const Generator g(GetParam().position, false, true, false);
  EXPECT_EQ(g.Values().HalfPeriod, GetParam().halfPeriod);
  EXPECT_EQ(g.SignChanges(), GetParam().boundaries);
}

TEST_P(WaveformTest, ImpulsesFallWhereTheSquareWaveChangesSign) {
  EXPECT_EQ(Generator(GetParam().position, false, false, true).Impulses(), GetParam().boundaries);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, WaveformTest,
    testing::Values(
        // Period 4: half waves of 2, the change on the sample that passes it strictly (3, 5, ...).
        PeriodCase{"Position0", 0, 4.0, 1.5707963267948966, 2.0, Every(3, 255, 2)},
        // Half period 2.0126: the remainder grows until one half wave is 3 samples long.
        PeriodCase{"Position1", 1, 4.0252, 1.5609622645283678, 2.0126, Join(Every(3, 159, 2), Every(162, 256, 2))},
        // Half period 9.875: half waves of 10, one of 9 when the remainder catches up.
        PeriodCase{"Position25", 25, 19.75, 0.3181359649204854, 9.875,
                   Join(Every(10, 80, 10), Join(Every(89, 159, 10), Join(Every(168, 238, 10), {247})))},
        // Half period 33.5: half waves of 33 and 34 in turn.
        PeriodCase{"Position50", 50, 67.0, 0.09377888518178487, 33.5, {34, 68, 101, 135, 168, 202, 235}},
        PeriodCase{"Position100", 100, 256.0, 0.02454369260617026, 128.0, {129}}),
    [](const auto& info) { return info.param.name; });

TEST(WaveformPeriod, IsTheDoubleNearestToTheExactValueAtEveryPosition) {
  for (int position = 0; position <= 100; ++position) {
    const double exact = (252.0 * position * position + 40000.0) / 10000.0;  // one rounded division
    EXPECT_EQ(Generator(position, true, false, false).Values().Period, exact) << "position " << position;
    EXPECT_EQ(PeriodAt(position), exact) << "position " << position;
  }
}

TEST(WaveformSine, StartsOneStepInAtSampleOne) {
  const Generator quarter(0, true, false, false);
  const double cycle[] = {1, 0, -1, 0};
  for (int i = 1; i <= 256; ++i) EXPECT_NEAR(quarter[i], cycle[(i - 1) % 4], 2e-14) << "sample " << i;

  const Generator g(50, true, false, false);
  const double first[] = {0.0936415, 0.1864601, 0.2776400, 0.3663800, 0.4519003, 0.5334493};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(g[i], first[i - 1], 5e-8) << "sample " << i;
  EXPECT_NEAR(g[256], -0.9024170, 5e-8);

  const Generator whole(100, true, false, false);  // exactly one period over the record
  EXPECT_NEAR(whole[64], 1.0, 1e-15);
  EXPECT_NEAR(whole[128], 0.0, 1e-15);
  EXPECT_NEAR(whole[192], -1.0, 1e-15);
  EXPECT_NEAR(whole[256], 0.0, 1e-15);
}

// Where the sine crosses zero, what is left is the rounding of the angular step: at position
// 100 the step is the double d nearest to 2 pi / 256, so sample 128 is sin(128 d) = -128 (d -
// 2 pi / 256) and sample 256 is +256 (d - 2 pi / 256) to first order, about 1e-16, not 0. Only an argument reduced with pi to more
// than double precision sees it; a pi of double precision (libc++ 14's pi_v<long double>, on
// WebAssembly) cancels the step exactly and gives 0.
TEST(WaveformSine, ZeroCrossingsKeepTheStepsRounding) {
  const long double pi = 3.141592653589793238462643383279502884L;
  const Generator whole(100, true, false, false);
  const long double excess = static_cast<long double>(whole.Values().AngularStep) - 2 * pi / 256;
  ASSERT_NE(excess, 0.0L);
  for (const auto& [i, sign] : {std::pair{128, -1}, std::pair{256, 1}}) {
    const double expected = static_cast<double>(sign * i * excess);
    EXPECT_NEAR(whole[i], expected, std::fabs(expected) * 1e-2) << "sample " << i;
  }
}

TEST(WaveformSelection, WritesOnlyCountSamplesAndNothingWithoutASelection) {
  TSampleArray wave;
  wave[1] = 7;
  wave[257] = 7;
  GenerateWaveform(GeneratorControls{50, false, false, false}, 256, wave);
  EXPECT_EQ(wave[1], 7);  // no button checked: nothing written
  GenerateWaveform(GeneratorControls{50, true, false, false}, 256, wave);
  EXPECT_NE(wave[1], 7);
  EXPECT_EQ(wave[257], 7);
}

TEST(WaveformSelection, RegeneratesFromScratchWithNoPhaseCarriedOver) {
  const GeneratorControls square{25, false, true, false};
  TSampleArray wave;
  GenerateWaveform(square, 256, wave);
  const TSampleArray firstWave = wave;
  GenerateWaveform(square, 256, wave);
  EXPECT_EQ(wave, firstWave);
}

// The sawtooth and the triangle against their closed forms, written here from the shapes
// (not from the generator's arithmetic): at sample i of period P the sawtooth is the line
// through 0 at i = 0 with slope 2/P, wrapped into [-1, 1); the triangle rises 4/P a sample from
// 0 to 1 at P/4, falls to -1 at 3P/4 and rises back to 0 at P.
double SawtoothAt(double i, double period) {
  double value = 2 * i / period;
  while (value >= 1) value -= 2;
  return value;
}
double TriangleAt(double i, double period) {
  const double quarter = period / 4;
  double t = i;
  while (t >= period) t -= period;
  if (t <= quarter) return t / quarter;
  if (t <= 3 * quarter) return 2 - t / quarter;
  return t / quarter - 4;
}

class ShapeTest : public testing::TestWithParam<int> {};

TEST_P(ShapeTest, SawtoothAndTriangleFollowTheirClosedForms) {
  const int position = GetParam();
  const double period = PeriodAt(position);
  TSampleArray saw;
  TSampleArray triangle;
  GenerateWaveform(GeneratorControls{.Position = position, .Sine = false, .Sawtooth = true}, 256, saw);
  GenerateWaveform(GeneratorControls{.Position = position, .Sine = false, .Triangle = true}, 256, triangle);
  for (int i = 1; i <= 256; ++i) {
    ASSERT_NEAR(saw[i], SawtoothAt(i, period), 1e-12) << "sawtooth, sample " << i << ", period " << period;
    ASSERT_NEAR(triangle[i], TriangleAt(i, period), 1e-12) << "triangle, sample " << i << ", period " << period;
    ASSERT_GE(saw[i], -1.0);
    ASSERT_LT(saw[i], 1.0);
    ASSERT_LE(std::abs(triangle[i]), 1.0);
  }
}

// Positions 0 (period 4), 25 (19.75), 50 (67), 71 (131.03...) and 100 (256).
INSTANTIATE_TEST_SUITE_P(Periods, ShapeTest, testing::Values(0, 25, 50, 71, 100));

struct SnapCase {
  int position;
  double snapped;  // the divisor of 256 nearest on a log scale to PeriodAt(position)
};

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, TheSnappedPeriodIsTheNearestDivisorOf256) {
  const GeneratorControls snap{.Position = GetParam().position, .SnapPeriod = true};
  EXPECT_EQ(PeriodOf(snap), GetParam().snapped);
  EXPECT_EQ(PeriodOf(GeneratorControls{.Position = GetParam().position}), PeriodAt(GetParam().position));
  TSampleArray wave;
  EXPECT_EQ(GenerateWaveform(snap, 256, wave).Period, GetParam().snapped);
}

// 4 at position 0; 6.52 (position 10) has log2 2.70, nearer 8 than 4; 67 (50) has log2 6.07,
// so 64; 94.72 (60) has log2 6.57, just past the midpoint, so 128; 256 at 100.
INSTANTIATE_TEST_SUITE_P(Positions, SnapTest,
                         testing::Values(SnapCase{0, 4}, SnapCase{10, 8}, SnapCase{50, 64}, SnapCase{60, 128},
                                         SnapCase{100, 256}),
                         [](const auto& info) { return "position" + std::to_string(info.param.position); });

}  // namespace
}  // namespace fourier
