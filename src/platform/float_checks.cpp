#include "platform/float_checks.hpp"

#include <cfenv>
#include <cmath>
#include <cstdint>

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

namespace {

#if FOURIER_FLOAT_FAULTS_FROM_RESULTS
constexpr bool kHasStatusFlags = false;
#else
constexpr bool kHasStatusFlags = true;
#endif

FloatFaultRoute route = kHasStatusFlags ? FloatFaultRoute::StatusFlags : FloatFaultRoute::Results;

}  // namespace

FloatFaultRoute CurrentFloatFaultRoute() { return route; }

void SetFloatFaultRoute(FloatFaultRoute chosen) {
  if (chosen == FloatFaultRoute::StatusFlags && !kHasStatusFlags) return;
  route = chosen;
}

FloatFaultWatch::FloatFaultWatch(TSampleArray& values) : values_(values), route_(route) {
  if (route_ == FloatFaultRoute::StatusFlags) {
    ClearFloatFaults();
    return;
  }
  for (int32_t i = TSampleArray::kLow; i <= TSampleArray::kHigh; ++i) {
    const double v = values_.Unchecked(i);
    inputNaN_ = inputNaN_ || std::isnan(v);
    inputInfinite_ = inputInfinite_ || std::isinf(v);
  }
}

void FloatFaultWatch::Raise() {
  if (route_ == FloatFaultRoute::StatusFlags) {
    RaiseFloatFaults();
    return;
  }
  if (inputNaN_) return;  // a quiet NaN goes through every operation without a fault
  bool infinite = false;
  bool nan = false;
  for (int32_t i = TSampleArray::kLow; i <= TSampleArray::kHigh; ++i) {
    const double v = values_.Unchecked(i);
    nan = nan || std::isnan(v);
    infinite = infinite || std::isinf(v);
  }
  if (!inputInfinite_) {
    if (nan || infinite) throw EOverflow();
    return;
  }
  if (nan) throw EInvalidOp();
}

#if FOURIER_FLOAT_FAULTS_FROM_RESULTS
// No status flags to clear or read: every watch tests the results instead.
void ClearFloatFaults() {}
void RaiseFloatFaults() {}
#else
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
#endif

}  // namespace fourier
