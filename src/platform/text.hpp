#pragma once

// The runtime's conversions of numbers to text, as the plots label their axes.

#include <cstdint>
#include <string>

namespace fourier {

// Plain decimal digits, a minus sign for negative values: 250 -> "250".
std::string IntToText(int32_t value);

// The value rounded to one decimal, halves away from zero, padded with blanks on the left to
// `width` characters; a longer text is not cut. (256.0, 4) -> "256.0", (8.53, 4) -> " 8.5".
std::string RealToText(double value, int width);

}  // namespace fourier
