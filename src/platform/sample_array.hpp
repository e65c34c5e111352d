#pragma once

// TSampleArray: 512 doubles indexed 1..512, every index range-checked. The window's Signal
// and Spectrum and the pass's Wave are of this type; only elements 1..256 carry data.

#include <array>
#include <cstring>

#include "platform/checked_int.hpp"

namespace fourier {

class TSampleArray {
 public:
  static constexpr int32_t kLow = 1;
  static constexpr int32_t kHigh = 512;

  // Element i; ERangeError unless 1 <= i <= 512.
  double& operator[](Int32 i) { return elements_[Offset(i)]; }
  double operator[](Int32 i) const { return elements_[Offset(i)]; }

  // Element i without the check, for loops whose bounds were proved in range beforehand.
  double& Unchecked(int32_t i) noexcept { return elements_[i - 1]; }

  friend bool operator==(const TSampleArray&, const TSampleArray&) = default;

  // Whether all 512 elements have the same 64 bits as other's: -0 is not +0, a NaN is itself.
  bool SameBitsAs(const TSampleArray& other) const noexcept {
    return std::memcmp(elements_.data(), other.elements_.data(), sizeof elements_) == 0;
  }

 private:
  static std::size_t Offset(Int32 i) {
    if (i < kLow || i > kHigh) ThrowRangeError();
    return static_cast<std::size_t>(i.value() - 1);
  }

  std::array<double, kHigh> elements_{};
};

}  // namespace fourier
