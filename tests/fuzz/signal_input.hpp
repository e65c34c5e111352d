#pragma once

// Samples or spectra for the bodies that take an array of numbers: any doubles bit for bit,
// or the ordinary signals of a lesson, which random doubles (mostly huge or tiny) seldom are.

#include <cstdint>
#include <vector>

#include "fuzz/byte_reader.hpp"

namespace fourier::fuzz {

// A selector byte, then: even, up to 512 doubles bit for bit, repeated to fill the array; odd,
// a scale (a double) and up to 512 signed 16-bit integers, each times the scale.
inline void DecodeSignal(ByteReader& in, TSampleArray& signal) {
  if ((in.Byte() & 1) == 0) return FillCyclic(signal, in.Doubles(TSampleArray::kHigh));
  const double scale = in.Double();
  std::vector<double> values;
  while (values.size() < TSampleArray::kHigh && in.Left() >= 2) values.push_back(static_cast<int16_t>(in.U16()) * scale);
  FillCyclic(signal, values);
}

}  // namespace fourier::fuzz
