#pragma once

// Floating-point faults as the runtime reports them. Reals are worked in extended precision
// (long double) and stored as 64-bit doubles; a store that overflows, an invalid operation
// and a division by zero raise the runtime's exceptions instead of leaving inf or NaN behind.
// Underflow and inexact results stay silent.
//
// A numeric step that is not checked value by value (a transform) is watched as a whole, by
// one of two routes that find the same faults:
// - StatusFlags: the FPU's status flags (<cfenv>), cleared before the step and read after it;
//   the desktop's route.
// - Results: the step's values are tested afterwards. WebAssembly has no status flags, so the
//   web page takes this route; natively it can be chosen for a run or a test. A transform is
//   a network of sums and products without division, so from finite inputs it reaches an
//   infinity only by overflowing, and a NaN only from such an infinity met again (inf - inf,
//   0 * inf): a value that is not finite afterwards is EOverflow, as the flags report it
//   (overflow takes precedence there). From inputs already holding an infinity, a NaN
//   afterwards is EInvalidOp (inf - inf raises the invalid flag); a quiet NaN among the inputs
//   raises nothing by either route. The document never holds either, since every value stored
//   into it is checked.

#include "platform/sample_array.hpp"

namespace fourier {

// Rounds an extended value to the double it is stored as. EOverflow when a finite value is
// too large for a double, EInvalidOp for NaN.
double StoreDouble(long double x);

// a / b. EZeroDivide when b is zero and a is not, EInvalidOp for 0 / 0.
long double Divide(long double a, long double b);

// Forgets the floating-point faults raised so far (the FPU status flags). Where the build has
// no flags (FOURIER_FLOAT_FAULTS_FROM_RESULTS) this and RaiseFloatFaults do nothing.
void ClearFloatFaults();

// Raises EOverflow, EZeroDivide or EInvalidOp, in that order of precedence, for a fault
// recorded in the FPU status flags since the last ClearFloatFaults.
void RaiseFloatFaults();

enum class FloatFaultRoute { StatusFlags, Results };

// The route FloatFaultWatch takes: StatusFlags natively, Results where the build has no flags
// (FOURIER_FLOAT_FAULTS_FROM_RESULTS, the WebAssembly build), which cannot be changed there.
FloatFaultRoute CurrentFloatFaultRoute();
// Chooses the route for the watches to come; StatusFlags is ignored where there are no flags.
// For tests and runs that compare the routes; the program never changes it.
void SetFloatFaultRoute(FloatFaultRoute route);

// Watches one numeric step on an array for floating-point faults by the current route. Made
// before the step (it clears the flags, or notes what the inputs hold), then Raise after it.
class FloatFaultWatch {
 public:
  explicit FloatFaultWatch(TSampleArray& values);
  // Raises EOverflow or EInvalidOp for a fault of the step since the watch was made.
  void Raise();

 private:
  TSampleArray& values_;
  FloatFaultRoute route_;
  bool inputInfinite_ = false;  // an infinity among the inputs
  bool inputNaN_ = false;       // a NaN among the inputs
};

}  // namespace fourier
