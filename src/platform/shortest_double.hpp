#pragma once

// The shortest text that reads back as the same double, as std::to_chars(first, last, value)
// writes it: the fewer characters of fixed and scientific notation (fixed on a tie), "inf",
// "-inf" and "nan" as such. The standard library of Debian's emscripten (libc++ 14) has no
// floating-point to_chars, so the text is also made from printf's digits there.

#include <string>

namespace fourier {

// Appends the value's text to out: std::to_chars where the library has it, else ShortestByPrintf.
void AppendShortest(std::string& out, double value);

// The same text made from printf: the fewest significant digits (1..17) that read back as the
// value, laid out as to_chars lays them out.
std::string ShortestByPrintf(double value);

}  // namespace fourier
