#pragma once

// In-place fast Fourier transforms on a TSampleArray, unnormalised, with the positive exponent
// for the forward direction. No allocation and no twiddle table: the factors come from a
// rotation recurrence, so each stage evaluates the sine twice.
//
// Layouts, with n = PointCount:
//  - complex: z_k (k = 0..n-1) has its real part in element 2k+1, its imaginary part in 2k+2;
//  - samples: x_j (j = 0..2n-1) is element j+1;
//  - packed spectrum, F_h = sum_j x_j exp(+i pi h j / n):
//      element 1    F_0 = sum of the samples
//      element 2    F_n = sum of (-1)^j x_j, the highest harmonic
//      2h+1, 2h+2   Re F_h and Im F_h, for h = 1..n-1
//    A component A cos(pi h j / n + phi) gives n A cos(phi) in 2h+1 and -n A sin(phi) in 2h+2.
// For a power of two, elements above 2n are never touched.
//
// A count that is not a power of two gives no transform: the result means nothing, and elements
// above 2n may change, though every access stays checked.
//
// Failures: ERangeError when an index leaves 1..512 (a count above 256), leaving the array as
// far as the transform got; EIntOverflow when the index arithmetic overflows; EZeroDivide for
// RealFFT with a count of 0 or ComplexFFT with a direction of 0; EOverflow or EInvalidOp when
// the results overflow a double or are invalid.

#include <cstdint>

#include "platform/sample_array.hpp"

namespace fourier {

// Transforms PointCount complex points in place: Z_k = sum_j z_j exp(Direction 2 pi i j k / N).
// PointCount is a power of two from 1 to 256; Direction is +1 or -1 (it only scales the angle).
// No scaling: the +1 transform followed by the -1 transform gives PointCount times the input.
void ComplexFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction);

// Direction +1: transforms the 2 * PointCount real samples in Data into the packed spectrum.
// Any other Direction: the inverse, from a packed spectrum P back to samples,
//   x_j = P[1]/2 + P[2]/2 (-1)^j + sum_{h=1}^{n-1} (P[2h+1] cos(pi h j/n) + P[2h+2] sin(pi h j/n)),
// so the inverse of the forward transform gives PointCount times the samples.
void RealFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction);

}  // namespace fourier
