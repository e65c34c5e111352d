#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace fourier {

std::string IntToText(int32_t value) { return std::to_string(value); }

std::string RealToText(double value, int width) {
  std::string text;
  if (std::isnan(value)) {
    text = "NAN";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-INF" : "INF";
  } else {
    // Ten times a double needs at most 57 significant bits, so in long double the product, its
    // floor and the remainder are exact, and a half is a true half.
    const long double tenths = std::fabs(static_cast<long double>(value)) * 10.0L;
    long double rounded = std::floor(tenths);
    if (tenths - rounded >= 0.5L) rounded += 1.0L;
    // A whole number below 2^64 prints as its integer does; printf's long double formatting,
    // needed only beyond, costs more than the rest of a chart's labels together.
    char digits[64];
    if (rounded < 1e19L) {
      *std::to_chars(digits, digits + sizeof digits - 1, static_cast<uint64_t>(rounded)).ptr = '\0';
    } else {
      std::snprintf(digits, sizeof digits, "%.0Lf", rounded);
    }
    std::string whole(digits);
    if (whole.size() < 2) whole.insert(0, 1, '0');
    const char last = whole.back();
    whole.pop_back();
    if (value < 0 && rounded != 0.0L) text = "-";
    text += whole;
    text += '.';
    text += last;
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace fourier
