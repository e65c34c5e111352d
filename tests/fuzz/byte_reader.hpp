#pragma once

// Turning a fuzzer's bytes into inputs. Any bytes, the empty input too, decode to something,
// and the same bytes always to the same thing, so that a saved reproducer repeats exactly.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sample_array.hpp"

namespace fourier::fuzz {

// Reads the input in order, little-endian. Once the bytes run out every read gives zeros.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint64_t Bits(int bytes) {
    uint64_t value = 0;
    for (int k = 0; k < bytes; ++k) value |= uint64_t{Byte()} << (8 * k);
    return value;
  }
  uint16_t U16() { return static_cast<uint16_t>(Bits(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Bits(4)); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  double Double() { return std::bit_cast<double>(Bits(8)); }

  // A coordinate, size or position: a selector byte, then a 16-bit value when it is even (the
  // sizes a screen has, negative ones too) or any 32-bit value when it is odd.
  int32_t Coordinate() { return (Byte() & 1) != 0 ? I32() : static_cast<int16_t>(U16()); }

  // Up to `limit` doubles, bit for bit, from the whole 8-byte groups left.
  std::vector<double> Doubles(size_t limit) {
    std::vector<double> values;
    while (values.size() < limit && size_ - pos_ >= 8) values.push_back(Double());
    return values;
  }

  size_t Left() const { return size_ - pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Elements 1..512 repeat the values given (zeros when there are none), so a short input still
// fills a whole signal.
inline void FillCyclic(TSampleArray& array, const std::vector<double>& values) {
  for (int32_t i = 1; i <= TSampleArray::kHigh; ++i) {
    array.Unchecked(i) = values.empty() ? 0.0 : values[static_cast<size_t>(i - 1) % values.size()];
  }
}

}  // namespace fourier::fuzz
