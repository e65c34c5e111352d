#pragma once

// The failures of the program's runtime: one exception type per kind, each with its fixed
// text. They reach the user through the application's default handler, which shows the text
// in a message box. After them, the program's own refusals, in Polish as written; the box
// shows those in the language spoken (app/error_box.cpp), the runtime's texts as they are.

#include <stdexcept>

namespace fourier {

inline constexpr const char* kRangeErrorText = "Range check error";
inline constexpr const char* kIntOverflowText = "Integer overflow";
inline constexpr const char* kDivByZeroText = "Division by zero";
inline constexpr const char* kInvalidOpText = "Invalid floating point operation";
inline constexpr const char* kZeroDivideText = "Floating point division by zero";
inline constexpr const char* kOverflowText = "Floating point overflow";

// Base of every failure the runtime raises; what() is the fixed text.
class EFourierError : public std::runtime_error {
 protected:
  explicit EFourierError(const char* text) : std::runtime_error(text) {}
};

// An index or subrange value outside its range.
class ERangeError : public EFourierError {
 public:
  ERangeError() : EFourierError(kRangeErrorText) {}
};

// A 32-bit signed integer result outside its range.
class EIntOverflow : public EFourierError {
 public:
  EIntOverflow() : EFourierError(kIntOverflowText) {}
};

// An integer division by zero.
class EDivByZero : public EFourierError {
 public:
  EDivByZero() : EFourierError(kDivByZeroText) {}
};

// An invalid floating-point operation (0/0, a NaN where a number is needed).
class EInvalidOp : public EFourierError {
 public:
  EInvalidOp() : EFourierError(kInvalidOpText) {}
};

// A floating-point division of a non-zero value by zero.
class EZeroDivide : public EFourierError {
 public:
  EZeroDivide() : EFourierError(kZeroDivideText) {}
};

// A floating-point result too large for a 64-bit double.
class EOverflow : public EFourierError {
 public:
  EOverflow() : EFourierError(kOverflowText) {}
};

inline constexpr const char* kHarmonicTooSmallText = "Harmoniczna jest zbyt mała, by odbudować sygnał";

// An edit that left harmonics, all so small that the signal cannot be rebuilt from them: the
// chart's scale or the factor that brings the rebuilt signal to its range does not fit a
// double. An overflow, but of a harmonic made smaller, which the runtime's text would not say.
class EHarmonicTooSmall : public EFourierError {
 public:
  EHarmonicTooSmall() : EFourierError(kHarmonicTooSmallText) {}
};

// Out-of-line throwers keep the checked fast paths small.
[[noreturn]] void ThrowRangeError();
[[noreturn]] void ThrowIntOverflow();

}  // namespace fourier
