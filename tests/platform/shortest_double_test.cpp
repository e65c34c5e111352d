// The shortest text of a double made from printf's digits, for a library without the
// floating-point to_chars: the same text as to_chars wherever the library has both, on a table
// of values that choose between fixed and scientific notation and on many random bit
// patterns; and every text reads back as its value.

#include "platform/shortest_double.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>

namespace fourier {
namespace {

struct Case {
  double value;
  const char* text;  // what to_chars writes
};

// Fixed wins on a tie (0.001 against 1e-03) and when shorter (100); scientific when shorter
// (1e+16, 1e-04 against 0.0001).
const Case kCases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {100.0, "100"},
    {1e16, "1e+16"},
    {123456789012.0, "123456789012"},
    {0.001, "0.001"},
    {0.0001, "1e-04"},
    {1e-05, "1e-05"},
    {1.234e-05, "1.234e-05"},
    {0.1, "0.1"},
    {-2.5, "-2.5"},
    {1.0 / 3, "0.3333333333333333"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {256.0 / 3, "85.33333333333333"},
    // A whole number too large for every digit to count is written with its exact digits.
    {-481645273258398908416.0, "-481645273258398908416"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }

class ShortestDoubleTest : public testing::TestWithParam<Case> {};

TEST_P(ShortestDoubleTest, WritesWhatToCharsWrites) {
  EXPECT_EQ(ShortestByPrintf(GetParam().value), GetParam().text);
  std::string appended;
  AppendShortest(appended, GetParam().value);
  EXPECT_EQ(appended, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ShortestDoubleTest, testing::ValuesIn(kCases));

TEST(ShortestDouble, RandomDoublesReadBackAndMatchTheLibrary) {
  std::mt19937_64 engine(20240501);
#ifdef __EMSCRIPTEN__
  constexpr int kDraws = 5000;  // printf is slow under Node, and there it is the library's own route
#else
  constexpr int kDraws = 100000;
#endif
  for (int i = 0; i < kDraws; ++i) {
    const uint64_t bits = engine();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestByPrintf(value);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    std::string library;
    AppendShortest(library, value);
    ASSERT_EQ(text, library) << "bits " << bits;
  }
}

}  // namespace
}  // namespace fourier
