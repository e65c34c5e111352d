// The runtime the plots and transforms stand on: rounding, checked integers, the checked
// array, the floating-point faults, the random generator and the number texts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/checked_int.hpp"
#include "platform/float_checks.hpp"
#include "platform/random.hpp"
#include "platform/sample_array.hpp"
#include "platform/text.hpp"

namespace fourier {
namespace {

// PrintTo makes a failing case show its name, where GoogleTest would otherwise dump the struct's
// bytes. The same name becomes the test's suffix, so it must be unique in its list and hold only
// letters, digits or underscores.
struct RoundCase {
  const char* name;
  long double x;
  int64_t expected;
  friend void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }
};

class RoundTest : public testing::TestWithParam<RoundCase> {};

// Round returns a wrapper, not a bare integer; value is its 64-bit result.
TEST_P(RoundTest, RoundsToNearestWithHalvesToEven) { EXPECT_EQ(Round(GetParam().x).value, GetParam().expected); }

// The halves show the tie rule: 1.5 and 2.5 both give 2, and -1.5 gives -2. 2^63 - 1 needs 63
// significant bits, so its case relies on a long double wider than a 53-bit double, which would
// turn the literal into 2^63.
INSTANTIATE_TEST_SUITE_P(
    Runtime, RoundTest,
    testing::Values(RoundCase{"HalfDown", 0.5L, 0}, RoundCase{"OneAndHalfUp", 1.5L, 2},
                    RoundCase{"TwoAndHalfDown", 2.5L, 2}, RoundCase{"MinusHalf", -0.5L, 0},
                    RoundCase{"MinusOneAndHalf", -1.5L, -2}, RoundCase{"BelowHalf", 7.4L, 7},
                    RoundCase{"AboveHalf", -59.6L, -60},
                    RoundCase{"LargestBelow2To63", 9223372036854775807.0L, std::numeric_limits<int64_t>::max()},
                    RoundCase{"Minus2To63", -9223372036854775808.0L, std::numeric_limits<int64_t>::min()}),
    [](const auto& info) { return info.param.name; });

TEST(RuntimeRound, RaisesRangeErrorBeyond64Bits) {
  // 2^63 - 0.5 lies halfway between 2^63 - 1, which is odd, and 2^63, which is even; the tie goes
  // to 2^63 and so out of range. On the negative side -2^63 still fits, so the first failing whole
  // number is -2^63 - 1. Infinity and NaN are expected to raise the same range error.
  for (const long double x : {9223372036854775808.0L, 9223372036854775807.5L, -9223372036854775809.0L, 1e30L,
                              std::numeric_limits<long double>::infinity(), std::nanl("")}) {
    EXPECT_THROW(Round(x), ERangeError) << static_cast<double>(x);
  }
}

TEST(RuntimeRound, RoundedCoordinateMustFit32Bits) {
  EXPECT_EQ((Int32(100) + Round(2.5L)).value(), 102);
  EXPECT_EQ((Int32(100) - Round(7.4L)).value(), 93);
  EXPECT_EQ(Fit32(Round(-2147483648.0L)).value(), INT32_MIN);
  // Adding a rounded value past the limit is a range error, whereas the same sum with Int32(1) in
  // IntOverflowTest is an integer overflow. Code that catches one type must not expect the other.
  EXPECT_THROW(Int32(INT32_MAX) + Round(1.0L), ERangeError);
  EXPECT_THROW(Int32(INT32_MIN) - Round(1.0L), ERangeError);
  // Round accepts 2^31, which fits easily in 64 bits; it is the narrowing in Fit32 that raises.
  EXPECT_THROW(Fit32(Round(2147483648.0L)), ERangeError);
}

struct OverflowCase {
  const char* name;
  // The operation is stored as a callable so that it runs inside the test's try block. Evaluated
  // while the table is built, it would throw before any test started.
  std::function<Int32()> operation;
  friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
};

class IntOverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(IntOverflowTest, RaisesIntegerOverflow) {
  // A try block stands in for EXPECT_THROW because the message is compared too. An exception of
  // another type is not caught here and fails the test through GoogleTest.
  try {
    GetParam().operation();
    FAIL() << "no overflow raised";
  } catch (const EIntOverflow& failure) {
    EXPECT_STREQ(failure.what(), "Integer overflow");
  }
}

// Apart from Subtract, which reaches -2^31 - 1, each case lands on 2^31, one more than INT32_MAX:
// 65536 * 32768 is 2^16 * 2^15, and dividing, negating or taking the absolute value of INT32_MIN
// has no 32-bit answer because the negative range is one longer.
INSTANTIATE_TEST_SUITE_P(Runtime, IntOverflowTest,
                         testing::Values(OverflowCase{"Add", [] { return Int32(INT32_MAX) + Int32(1); }},
                                         OverflowCase{"Subtract", [] { return Int32(INT32_MIN) - Int32(1); }},
                                         OverflowCase{"Multiply", [] { return Int32(65536) * Int32(32768); }},
                                         OverflowCase{"Divide", [] { return Int32(INT32_MIN) / Int32(-1); }},
                                         OverflowCase{"Negate", [] { return -Int32(INT32_MIN); }},
                                         OverflowCase{"Abs", [] { return Abs(Int32(INT32_MIN)); }},
                                         OverflowCase{"AddAssign",
                                                      [] {
                                                        Int32 x = INT32_MAX - 1;
                                                        x += 2;
                                                        return x;
                                                      }}),
                         [](const auto& info) { return info.param.name; });

TEST(RuntimeInt32, ArithmeticWithinRangeIsExactAndDivisionTruncatesTowardsZero) {
  EXPECT_EQ((Int32(INT32_MAX - 1) + Int32(1)).value(), INT32_MAX);
  // The exact quotient is -3.5; rounding down would give -4.
  EXPECT_EQ((Int32(-7) / Int32(2)).value(), -3);
  EXPECT_EQ((Int32(-28) / Int32(2)).value(), -14);
  // 2^31 - 32768, the largest multiple of 32768 that fits; one more in the first factor gives the
  // Multiply case of IntOverflowTest.
  EXPECT_EQ((Int32(65535) * Int32(32768)).value(), 2147450880);
  EXPECT_THROW(Int32(1) / Int32(0), EDivByZero);
}

TEST(RuntimeSampleArray, ChecksEveryIndexAgainstOneTo512) {
  TSampleArray a;
  a[1] = 1.5;
  a[512] = 2.5;
  EXPECT_EQ(a[1], 1.5);
  EXPECT_EQ(a[512], 2.5);
  EXPECT_EQ(a[2], 0.0);  // a new array is zero
  try {
    a[0] = 1;
    FAIL() << "index 0 accepted";
  } catch (const ERangeError& failure) {
    EXPECT_STREQ(failure.what(), "Range check error");
  }
  EXPECT_THROW(a[513], ERangeError);
  // as_const selects the const operator[], so reading through a constant array is checked as well
  // as the writable access above.
  EXPECT_THROW(std::as_const(a)[-1], ERangeError);
}

TEST(RuntimeFloat, StoreAndDivideRaiseTheRuntimeFaults) {
  EXPECT_EQ(StoreDouble(1e308L), 1e308);
  // 1e309 is finite in an extended long double but beyond the largest double, about 1.8e308, so
  // the fault belongs to the narrowing store.
  EXPECT_THROW(StoreDouble(1e309L), EOverflow);
  EXPECT_THROW(StoreDouble(-1e400L), EOverflow);
  EXPECT_THROW(StoreDouble(std::nanl("")), EInvalidOp);
  EXPECT_EQ(Divide(1, 4), 0.25L);
  EXPECT_THROW(Divide(1, 0), EZeroDivide);
  EXPECT_THROW(Divide(-1, 0), EZeroDivide);
  // Zero over zero has no defined value and counts as an invalid operation; any other numerator in
  // these cases gives a division by zero, whatever its sign.
  EXPECT_THROW(Divide(0, 0), EInvalidOp);
}

TEST(RuntimeFloat, StatusFlagsBecomeExceptionsWithTheirTexts) {
#if FOURIER_FLOAT_FAULTS_FROM_RESULTS
  GTEST_SKIP() << "WebAssembly has no floating-point status flags; tests/dsp/float_route_test.cpp checks the route "
                  "that replaces them";
#endif
  // volatile keeps the compiler from working the results out in advance or dropping them; the
  // operations must run for the processor to set its status flags.
  volatile double big = 1e308;
  volatile double zero = 0;
  // Status flags stay set until cleared, so one left by earlier code would otherwise be reported
  // as a fault of this test.
  ClearFloatFaults();
  volatile double product = big * 10;
  EXPECT_THROW(RaiseFloatFaults(), EOverflow);
  RaiseFloatFaults();  // the faults were reported and cleared
  // Each fault is raised and reported before the next is provoked, so that a single flag is
  // pending at each check.
  volatile double quotient = 1 / zero;
  try {
    RaiseFloatFaults();
    FAIL() << "division by zero not raised";
  } catch (const EZeroDivide& failure) {
    EXPECT_STREQ(failure.what(), "Floating point division by zero");
  }
  volatile double invalid = zero / zero;
  try {
    RaiseFloatFaults();
    FAIL() << "invalid operation not raised";
  } catch (const EInvalidOp& failure) {
    EXPECT_STREQ(failure.what(), "Invalid floating point operation");
  }
  volatile double tiny = 1e-308;
  volatile double underflow = tiny * tiny;  // underflow is silent
  EXPECT_NO_THROW(RaiseFloatFaults());
  (void)product, (void)quotient, (void)invalid, (void)underflow;
  // EXPECT_THROW above checked only the type, so the overflow text is compared on a fresh
  // exception.
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

TEST(RuntimeRandom, DrawsLieInZeroToOneAndASeedRepeats) {
  RandSeed(42);
  double first[4];
  // The extremes start at the opposite ends of the interval, so the first draws replace them.
  double lowest = 1;
  double highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const double r = Random();
    if (i < 4) first[i] = r;
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_GE(lowest, 0.0);
  EXPECT_LT(highest, 1.0);
  // With even draws, the chance that 100000 of them all miss the lowest thousandth is about
  // e^-100, and the fixed seed makes the outcome the same on every run.
  EXPECT_LT(lowest, 0.001);  // the draws spread over the whole interval
  EXPECT_GT(highest, 0.999);
  // The generator has moved on by 100000 draws; only seeding again brings back the first four,
  // which must match exactly, not nearly.
  RandSeed(42);
  for (const double r : first) EXPECT_EQ(Random(), r);
}

TEST(RuntimeText, IntegerIsPlainDigits) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(250), "250");
  EXPECT_EQ(IntToText(-42), "-42");
}

struct RealTextCase {
  const char* name;
  double value;
  const char* expected;
  friend void PrintTo(const RealTextCase& c, std::ostream* os) { *os << c.name; }
};

class RealTextTest : public testing::TestWithParam<RealTextCase> {};

// The 4 is a minimum width that counts the sign and the point: 8.5 gets one blank, -8.3 already
// fills it, and longer texts run past it.
TEST_P(RealTextTest, OneDecimalHalfAwayFromZeroPaddedToFour) {
  EXPECT_EQ(RealToText(GetParam().value, 4), GetParam().expected);
}

// The exact halves tell this rounding from half to even: 8.25 is 82.5 tenths, which goes to 83
// here but would go to 82 there. 9.96 checks that the carry reaches the whole part and widens the
// text.
INSTANTIATE_TEST_SUITE_P(
    Runtime, RealTextTest,
    testing::Values(RealTextCase{"LongerThanWidthIsNotCut", 256.0, "256.0"},
                    RealTextCase{"PaddedWithLeadingBlank", 256.0 / 30, " 8.5"},
                    RealTextCase{"FourCharacters", 256.0 / 11, "23.3"},
                    RealTextCase{"ExactHalfRoundsUp", 8.25, " 8.3"},  // 8.25 is exact in binary
                    RealTextCase{"NegativeHalfRoundsDown", -8.25, "-8.3"}, RealTextCase{"Negative", -2.04, "-2.0"},
                    RealTextCase{"NegativeLong", -123.45, "-123.5"}, RealTextCase{"Zero", 0.0, " 0.0"},
                    RealTextCase{"SmallPositive", 0.04, " 0.0"}, RealTextCase{"RoundsUpToNextWhole", 9.96, "10.0"},
                    RealTextCase{"Large", 1234567.0, "1234567.0"},
                    // Ten times the value just below 10^19, and at it: the
                    // integer's digits, then printf's.
                    RealTextCase{"TenthsBelowTenToTheNineteen", 9.2e17, "920000000000000000.0"},
                    RealTextCase{"TenthsAtTenToTheNineteen", 1e18, "1000000000000000000.0"},
                    RealTextCase{"TenthsBeyondTwoToTheSixtyFour", -4e18, "-4000000000000000000.0"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
