#pragma once

// Floating-point faults as the runtime reports them. Reals are worked in extended precision
// (long double) and stored as 64-bit doubles; a store that overflows, an invalid operation
// and a division by zero raise the runtime's exceptions instead of leaving inf or NaN behind.
// Underflow and inexact results stay silent.

namespace fourier {

// Rounds an extended value to the double it is stored as. EOverflow when a finite value is
// too large for a double, EInvalidOp for NaN.
double StoreDouble(long double x);

// a / b. EZeroDivide when b is zero and a is not, EInvalidOp for 0 / 0.
long double Divide(long double a, long double b);

// Forgets the floating-point faults raised so far (the FPU status flags).
void ClearFloatFaults();

// Raises EOverflow, EZeroDivide or EInvalidOp, in that order of precedence, for a fault
// recorded in the FPU status flags since the last ClearFloatFaults.
void RaiseFloatFaults();

}  // namespace fourier
