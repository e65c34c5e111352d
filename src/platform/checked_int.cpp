#include "platform/checked_int.hpp"

#include <cmath>

namespace fourier {

Rounded Round(long double x) {
  // 2^63 is exact in long double. Just below it the spacing is 0.5, and 2^63 - 0.5 rounds
  // up to 2^63, which does not fit; below -2^63 the next value is -2^63 - 1. NaN fails both.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (!(x > -kLimit - 1.0L && x < kLimit - 0.5L)) ThrowRangeError();
  // The default rounding mode is to nearest, ties to even.
  return Rounded{std::llrint(x)};
}

}  // namespace fourier
