#pragma once

// A 32-bit signed integer whose arithmetic raises EIntOverflow instead of wrapping, so the
// geometry of the plots can be written as plain formulas and still fail cleanly on absurd
// sizes. Division truncates towards zero.

#include <compare>
#include <cstdint>

#include "platform/errors.hpp"

namespace fourier {

class Int32 {
 public:
  constexpr Int32() noexcept = default;
  constexpr Int32(int32_t value) noexcept : value_(value) {}  // NOLINT: a literal is an Int32

  constexpr int32_t value() const noexcept { return value_; }

  friend Int32 operator+(Int32 a, Int32 b) {
    int32_t r;
    if (__builtin_add_overflow(a.value_, b.value_, &r)) ThrowIntOverflow();
    return r;
  }
  friend Int32 operator-(Int32 a, Int32 b) {
    int32_t r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r)) ThrowIntOverflow();
    return r;
  }
  friend Int32 operator*(Int32 a, Int32 b) {
    int32_t r;
    if (__builtin_mul_overflow(a.value_, b.value_, &r)) ThrowIntOverflow();
    return r;
  }
  friend Int32 operator/(Int32 a, Int32 b) {
    if (b.value_ == 0) throw EDivByZero();
    if (b.value_ == -1) return -a;  // INT32_MIN / -1 overflows
    return a.value_ / b.value_;
  }
  friend Int32 operator-(Int32 a) { return Int32(0) - a; }

  Int32& operator+=(Int32 b) { return *this = *this + b; }
  Int32& operator-=(Int32 b) { return *this = *this - b; }

  friend constexpr bool operator==(Int32, Int32) = default;
  friend constexpr auto operator<=>(Int32, Int32) = default;

 private:
  int32_t value_ = 0;
};

// |a|, checked: |INT32_MIN| overflows.
inline Int32 Abs(Int32 a) { return a < 0 ? -a : a; }

// The result of Round: a 64-bit integer. Added to or subtracted from a 32-bit coordinate it
// is formed in 64 bits and must fit 32 bits, else ERangeError.
struct Rounded {
  int64_t value;
};

// Narrows a 64-bit value to 32 bits; ERangeError when it does not fit.
inline Int32 Fit32(int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) ThrowRangeError();
  return static_cast<int32_t>(value);
}
inline Int32 Fit32(Rounded r) { return Fit32(r.value); }

inline Int32 operator+(Int32 a, Rounded b) {
  int64_t r;
  if (__builtin_add_overflow(int64_t{a.value()}, b.value, &r)) ThrowRangeError();
  return Fit32(r);
}
inline Int32 operator+(Rounded a, Int32 b) { return b + a; }
inline Int32 operator-(Int32 a, Rounded b) {
  int64_t r;
  if (__builtin_sub_overflow(int64_t{a.value()}, b.value, &r)) ThrowRangeError();
  return Fit32(r);
}

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -0.5 -> 0). ERangeError when the result does not fit 64 bits (NaN and infinities too).
Rounded Round(long double x);

}  // namespace fourier
