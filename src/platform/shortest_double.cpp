#include "platform/shortest_double.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fourier {

std::string ShortestByPrintf(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest digits that read back: "d.ddde±XX" from printf, its digits and exponent.
  char scientific[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::string mantissa;
  const char* p = scientific;
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int exponent = std::atoi(p + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const std::string sign = negative ? "-" : "";

  // Scientific as to_chars writes it: at least two exponent digits, a point only with more digits.
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  const std::string sci = sign + mantissa.substr(0, 1) + (mantissa.size() > 1 ? "." + mantissa.substr(1) : "") + power;
  // Fixed: the digits moved by the exponent.
  const auto count = static_cast<int>(mantissa.size());
  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else if (exponent + 1 >= count) {
    // A whole number: to_chars writes its exact digits, as many as the rounded ones.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    fixed = whole;
  } else {
    fixed = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            mantissa.substr(static_cast<std::size_t>(exponent + 1));
  }
  fixed = sign + fixed;
  return fixed.size() <= sci.size() ? fixed : sci;
}

void AppendShortest(std::string& out, double value) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
#else
  out += ShortestByPrintf(value);
#endif
}

}  // namespace fourier
