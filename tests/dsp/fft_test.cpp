// The transforms against the direct sum of their definitions, the worked example and the
// small cases that pin down layout, sign and scaling.

#include "dsp/fft.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace fourier {
namespace {

// The reference sums run in long double, so where that type is wider than double their own
// rounding stays well below the bounds the tests allow.
constexpr long double kPi = std::numbers::pi_v<long double>;
// Lies far outside the random range of -1 to 1, so a sentinel that was overwritten or moved shows
// up in an exact comparison.
constexpr double kSentinel = 12345.678;

// 2n random values in elements 1..2n, the sentinel above.
TSampleArray RandomData(int n, unsigned seed) {
  // A fixed seed repeats the same data on every run, so a failure can be reproduced.
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  TSampleArray d;
  // For n = 256 the values fill all 512 elements and no sentinel is left.
  for (int e = 1; e <= 512; ++e) d[e] = e <= 2 * n ? uniform(engine) : kSentinel;
  return d;
}

// Puts the first value in element 1, matching the array's 1-based indexing.
TSampleArray Of(std::initializer_list<double> values) {
  TSampleArray d;
  int e = 1;
  for (const double v : values) d[e++] = v;
  return d;
}

// The definitions, summed directly in long double.
std::vector<long double> DirectComplex(const TSampleArray& d, int n, int direction) {
  // The result counts from 0 while the array counts from 1: point j is read from elements 2j+1 and
  // 2j+2, and result k goes to places 2k and 2k+1.
  std::vector<long double> out(2 * n);
  for (int k = 0; k < n; ++k) {
    long double re = 0, im = 0;
    for (int j = 0; j < n; ++j) {
      // Evaluated from left to right, the product is long double before j, k and n enter, so the
      // division by n does not truncate.
      const long double angle = direction * 2 * kPi * j * k / n;
      // The real part of (a + ib)(cos + i sin); the next line adds the imaginary part.
      re += d[2 * j + 1] * std::cos(angle) - d[2 * j + 2] * std::sin(angle);
      im += d[2 * j + 1] * std::sin(angle) + d[2 * j + 2] * std::cos(angle);
    }
    out[2 * k] = re;
    out[2 * k + 1] = im;
  }
  return out;
}

// The packed spectrum, F_h = sum_j x_j exp(+i pi h j / n).
std::vector<long double> DirectRealForward(const TSampleArray& d, int n) {
  std::vector<long double> out(2 * n);
  // Runs to n inclusive, giving n + 1 harmonics for 2n places. It fits because harmonics 0 and n
  // have no imaginary part: their sines are all zero.
  for (int h = 0; h <= n; ++h) {
    long double re = 0, im = 0;
    for (int j = 0; j < 2 * n; ++j) {
      re += d[j + 1] * std::cos(kPi * h * j / n);
      im += d[j + 1] * std::sin(kPi * h * j / n);
    }
    // Harmonics 0 and n share the first pair. With n = 4, places 0 and 1 hold harmonics 0 and 4,
    // and harmonic 1 follows in places 2 and 3.
    if (h == 0)
      out[0] = re;
    else if (h == n)
      out[1] = re;
    else {
      out[2 * h] = re;
      out[2 * h + 1] = im;
    }
  }
  return out;
}

// Sums the packed spectrum without dividing by n, so it yields n times the samples. The two end
// terms count half: for n = 1, {7, 3} gives 3.5 + 1.5 = 5 and 3.5 - 1.5 = 2.
std::vector<long double> DirectRealInverse(const TSampleArray& p, int n) {
  std::vector<long double> out(2 * n);
  for (int j = 0; j < 2 * n; ++j) {
    long double x = 0.5L * p[1] + 0.5L * p[2] * (j % 2 == 0 ? 1 : -1);
    for (int h = 1; h < n; ++h)
      x += p[2 * h + 1] * std::cos(kPi * h * j / n) + p[2 * h + 2] * std::sin(kPi * h * j / n);
    out[j] = x;
  }
  return out;
}

// The largest deviation relative to the largest expected magnitude; the sentinels must stand.
void ExpectClose(const TSampleArray& actual, const std::vector<long double>& expected, double bound) {
  // Expected must hold at least one nonzero value, because the largest magnitude is the divisor
  // below.
  long double scale = 0, error = 0;
  for (std::size_t e = 0; e < expected.size(); ++e) {
    scale = std::max(scale, std::fabs(expected[e]));
    error = std::max(error, std::fabs(actual[static_cast<int>(e) + 1] - expected[e]));
  }
  EXPECT_LE(static_cast<double>(error / scale), bound);
  for (int e = static_cast<int>(expected.size()) + 1; e <= 512; ++e) ASSERT_EQ(actual[e], kSentinel) << "element " << e;
}

// The parameter is n, the count passed to the transforms; the data take 2n elements.
class FftSizeTest : public testing::TestWithParam<int> {};

TEST_P(FftSizeTest, ComplexMatchesTheDirectSumBothWays) {
  const int n = GetParam();
  for (const int direction : {+1, -1}) {
    TSampleArray d = RandomData(n, 7 * n + direction);
    // The direct sum must come first, since the transform overwrites its input.
    const auto expected = DirectComplex(d, n, direction);
    ComplexFFT(d, n, direction);
    ExpectClose(d, expected, 1e-12);
  }
}

TEST_P(FftSizeTest, RealMatchesTheDirectSumBothWays) {
  const int n = GetParam();
  TSampleArray forward = RandomData(n, 11 * n);
  const auto spectrum = DirectRealForward(forward, n);
  RealFFT(forward, n, +1);
  ExpectClose(forward, spectrum, 1e-12);

  // Any 2n numbers form a valid packed spectrum, so random data serve for the inverse as well.
  TSampleArray inverse = RandomData(n, 13 * n);
  const auto samples = DirectRealInverse(inverse, n);
  RealFFT(inverse, n, -1);
  ExpectClose(inverse, samples, 1e-12);
}

// Neither direction scales, so the round trip multiplies by n. This needs no direct sum, and the
// bound is ten times tighter.
TEST_P(FftSizeTest, InverseOfForwardGivesNTimesTheInput) {
  const int n = GetParam();
  const TSampleArray input = RandomData(n, 17 * n);
  TSampleArray d = input;
  RealFFT(d, n, +1);
  RealFFT(d, n, -1);
  std::vector<long double> expected(2 * n);
  for (int e = 1; e <= 2 * n; ++e) expected[e - 1] = static_cast<long double>(n) * input[e];
  ExpectClose(d, expected, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftSizeTest, testing::Values(1, 2, 4, 8, 16, 32, 64, 128, 256));

// With 16 samples, the constant gives 0.5 * 16 = 8 in element 1 and the alternation 0.25 * 16 = 4
// in element 2. The cosine of harmonic 3 gives 8 * 1 in element 7, its real part, and the sine of
// harmonic 5 gives 8 * 2 in element 12, its imaginary part.
TEST(FftWorkedExample, EightPointsOfConstantCosineSineAndAlternation) {
  TSampleArray d;
  for (int j = 0; j < 16; ++j) {
    d[j + 1] = 0.5 + std::cos(2 * kPi * 3 * j / 16) + 2 * std::sin(2 * kPi * 5 * j / 16) + 0.25 * (j % 2 ? -1 : 1);
  }
  for (int e = 17; e <= 512; ++e) d[e] = kSentinel;
  const TSampleArray samples = d;
  RealFFT(d, 8, +1);
  for (int e = 1; e <= 16; ++e) {
    const double expected = e == 1 ? 8 : e == 2 ? 4 : e == 7 ? 8 : e == 12 ? 16 : 0;
    EXPECT_NEAR(d[e], expected, 1e-13) << "element " << e;
  }
  RealFFT(d, 8, -1);
  for (int e = 1; e <= 16; ++e) EXPECT_NEAR(d[e], 8 * samples[e], 1e-13) << "element " << e;
  for (int e = 17; e <= 512; ++e) ASSERT_EQ(d[e], kSentinel);
}

// One transform worked by hand. The input may run past the 2n elements in use: the 9 in the
// one-point case must come back unchanged.
struct SmallCase {
  const char* name;
  bool complex;
  int n;
  int direction;
  std::vector<double> input;
  std::vector<double> expected;
  // GoogleTest finds this by argument lookup and prints the case's name in its messages.
  friend void PrintTo(const SmallCase& c, std::ostream* os) { *os << c.name; }
};

class FftSmallTest : public testing::TestWithParam<SmallCase> {};

TEST_P(FftSmallTest, GivesTheWorkedResult) {
  const SmallCase& c = GetParam();
  TSampleArray d;
  for (std::size_t e = 0; e < c.input.size(); ++e) d[static_cast<int>(e) + 1] = c.input[e];
  if (c.complex)
    ComplexFFT(d, c.n, c.direction);
  else
    RealFFT(d, c.n, c.direction);
  // Checks just the elements listed in expected.
  for (std::size_t e = 0; e < c.expected.size(); ++e) {
    EXPECT_NEAR(d[static_cast<int>(e) + 1], c.expected[e], 1e-13) << "element " << e + 1;
  }
}

// cos(pi / 4) is r2 / 2, which is how the eighth-turn factors of the four-count cases are written
// exactly.
const double r2 = std::sqrt(2.0);

// In the four-point complex case, result 1 forward is (1+2i) + i(3+4i) - (5+6i) - i(7+8i) = -8i.
// The inverse exchanges results 1 and 3 and leaves 0 and 2 alone. The real inverse cases return n
// times the samples, such as {2, 4, 6, 8} for n = 2.
INSTANTIATE_TEST_SUITE_P(
    Fft, FftSmallTest,
    testing::Values(
        SmallCase{"ComplexOnePointUnchanged", true, 1, 1, {3, -4, 9}, {3, -4, 9}},
        SmallCase{"ComplexFourForward", true, 4, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {16, 20, 0, -8, -4, -4, -8, 0}},
        SmallCase{"ComplexFourInverse", true, 4, -1, {1, 2, 3, 4, 5, 6, 7, 8}, {16, 20, -8, 0, -4, -4, 0, -8}},
        SmallCase{"RealOneForward", false, 1, 1, {5, 2}, {7, 3}},
        SmallCase{"RealOneInverse", false, 1, -1, {7, 3}, {5, 2}},
        SmallCase{"RealTwoForward", false, 2, 1, {1, 2, 3, 4}, {10, -2, -2, -2}},
        SmallCase{"RealTwoInverse", false, 2, -1, {10, -2, -2, -2}, {2, 4, 6, 8}},
        SmallCase{"RealFourForward",
                  false,
                  4,
                  1,
                  {1, 2, 3, 4, 5, 6, 7, 8},
                  {36, -4, -4, -4 - 4 * r2, -4, -4, -4, 4 - 4 * r2}},
        SmallCase{"RealFourInverse",
                  false,
                  4,
                  -1,
                  {36, -4, -4, -4 - 4 * r2, -4, -4, -4, 4 - 4 * r2},
                  {4, 8, 12, 16, 20, 24, 28, 32}},
        // Any direction but +1 is the inverse.
        SmallCase{"RealDirectionZeroIsInverse", false, 2, 0, {10, -2, -2, -2}, {2, 4, 6, 8}},
        SmallCase{"RealDirectionSevenIsInverse", false, 2, 7, {10, -2, -2, -2}, {2, 4, 6, 8}},
        // An impulse at sample 0: every real part 1, every imaginary part 0.
        SmallCase{"ImpulseAtFirstSample", false, 4, 1, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 1, 0, 1, 0}},
        // At sample 1: cos(pi h / n) and +sin(pi h / n), the positive exponent.
        SmallCase{"ImpulseAtSecondSample",
                  false,
                  4,
                  1,
                  {0, 1, 0, 0, 0, 0, 0, 0},
                  {1, -1, r2 / 2, r2 / 2, 0, 1, -r2 / 2, r2 / 2}},
        SmallCase{"InverseOfHarmonicOneIsCosine",
                  false,
                  4,
                  -1,
                  {0, 0, 1, 0, 0, 0, 0, 0},
                  {1, r2 / 2, 0, -r2 / 2, -1, -r2 / 2, 0, r2 / 2}},
        SmallCase{"InverseOfElementOneIsHalfEverywhere",
                  false,
                  4,
                  -1,
                  {1, 0, 0, 0, 0, 0, 0, 0},
                  {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        SmallCase{"InverseOfElementTwoAlternates",
                  false,
                  4,
                  -1,
                  {0, 1, 0, 0, 0, 0, 0, 0},
                  {0.5, -0.5, 0.5, -0.5, 0.5, -0.5, 0.5, -0.5}}),
    [](const auto& info) { return info.param.name; });

TEST(FftFailures, CountAbove256RaisesRangeErrorWithTheArrayAsFarAsItGot) {
  TSampleArray d = RandomData(256, 3);
  const TSampleArray before = d;
  EXPECT_THROW(RealFFT(d, 512, +1), ERangeError);

  // 300 points: the bit reversal swaps within 1..512 until an index leaves it.
  d = before;
  // Written out instead of EXPECT_THROW because the message is checked too.
  try {
    ComplexFFT(d, 300, +1);
    FAIL() << "no range error";
  } catch (const ERangeError& failure) {
    EXPECT_STREQ(failure.what(), "Range check error");
  }
  // Element 3 starts point 1 and element 301 starts point 150, half of 300. The exchange is not
  // undone when the error is raised, so a caller that needs its data must keep a copy.
  EXPECT_EQ(d[3], before[301]);  // the first exchange happened
  EXPECT_EQ(d[301], before[3]);
}

// The two transforms differ here: a zero count raises in RealFFT, with the data untouched, but
// does nothing in ComplexFFT. Direction zero raises in ComplexFFT with two points, while RealFFT
// takes it as the inverse.
TEST(FftFailures, ZeroCountOrDirectionDividesByZero) {
  TSampleArray d = Of({1, 2, 3, 4});
  EXPECT_THROW(RealFFT(d, 0, +1), EZeroDivide);
  EXPECT_EQ(d, Of({1, 2, 3, 4}));
  ComplexFFT(d, 0, +1);  // no points: nothing to do
  EXPECT_EQ(d, Of({1, 2, 3, 4}));
  EXPECT_THROW(ComplexFFT(d, 2, 0), EZeroDivide);
}

TEST(FftFailures, ResultsBeyondADoubleRaiseOverflow) {
  // Each value fits a double, whose limit is about 1.8e308, but the sum of two is 2e308.
  TSampleArray d = Of({1e308, 1e308, 1e308, 1e308});
  EXPECT_THROW(RealFFT(d, 2, +1), EOverflow);
  TSampleArray fine = Of({1, 2, 3, 4});
  EXPECT_NO_THROW(RealFFT(fine, 2, +1));  // the fault was not left behind for the next call
}

}  // namespace
}  // namespace fourier
