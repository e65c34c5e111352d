#include "platform/float_checks.hpp"

#include <cfenv>
#include <cmath>

#include "platform/errors.hpp"

namespace fourier {

double StoreDouble(long double x) {
  if (std::isnan(x)) throw EInvalidOp();
  const double stored = static_cast<double>(x);
  if (std::isinf(stored) && !std::isinf(x)) throw EOverflow();
  return stored;
}

long double Divide(long double a, long double b) {
  if (b == 0.0L) {
    if (a == 0.0L || std::isnan(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return a / b;
}

void ClearFloatFaults() { std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW); }

void RaiseFloatFaults() {
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (raised == 0) return;
  ClearFloatFaults();
  // An overflow or a division by zero leaves an infinity whose later use is often invalid, so
  // they are the first fault when several are recorded.
  if (raised & FE_OVERFLOW) throw EOverflow();
  if (raised & FE_DIVBYZERO) throw EZeroDivide();
  throw EInvalidOp();
}

}  // namespace fourier
