// Documents compare by their bits: what the history keeps and what a file holds is the bits,
// so two documents are the same only when every one of them is.

#include "state/document.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>

namespace fourier {
namespace {

struct EqualityCase {
  const char* name;
  std::function<void(Document& a, Document& b)> make;  // from two equal documents of ones
  bool same;
  friend void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }
};

class DocumentEqualityTest : public testing::TestWithParam<EqualityCase> {};

TEST_P(DocumentEqualityTest, DocumentsAreTheSameOnlyBitForBit) {
  Document a;
  for (int i = 1; i <= 256; ++i) a.Signal[i] = a.Spectrum[i] = 1.0;
  Document b = a;
  GetParam().make(a, b);
  EXPECT_EQ(a == b, GetParam().same);
  EXPECT_EQ(a != b, !GetParam().same);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A NaN with another payload: the same kind of value, other bits.
// (memcpy rather than std::bit_cast, which the browser build's libc++ 14 does not have.)
double OtherNaN() {
  uint64_t bits = 0;
  std::memcpy(&bits, &kNaN, sizeof bits);
  bits |= 1;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
const double kOtherNaN = OtherNaN();

INSTANTIATE_TEST_SUITE_P(
    Pairs, DocumentEqualityTest,
    testing::Values(
        EqualityCase{"Equal", [](Document&, Document&) {}, true},
        // -0 == +0 as numbers; as bits they differ.
        EqualityCase{"ZerosOfOtherSignsInTheSignal",
                     [](Document& a, Document& b) { a.Signal[7] = 0.0, b.Signal[7] = -0.0; }, false},
        EqualityCase{"ZerosOfOtherSignsInTheSpectrum",
                     [](Document& a, Document& b) { a.Spectrum[9] = 0.0, b.Spectrum[9] = -0.0; }, false},
        // NaN != NaN as numbers; as bits a NaN is itself.
        EqualityCase{"TheSameNaN", [](Document& a, Document& b) { a.Spectrum[11] = b.Spectrum[11] = kNaN; }, true},
        EqualityCase{"NaNsOfOtherPayloads",
                     [](Document& a, Document& b) { a.Spectrum[11] = kNaN, b.Spectrum[11] = kOtherNaN; }, false},
        EqualityCase{"AnElementPast256", [](Document&, Document& b) { b.Spectrum[512] = 1e-300; }, false},
        EqualityCase{"Zeroed", [](Document&, Document& b) { b.Zeroed = true; }, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
