/*
 * Steps from chunk header to chunk header after the 12-byte preamble; the first "data" chunk
 * decides the result, and running out of bytes ends the search without a problem.
 */
#include "dsp/wav_header.hpp"

#include <cstring>

namespace fourier {
namespace {

uint32_t Little32(std::span<const uint8_t> bytes, std::size_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

bool TagAt(std::span<const uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WavLengthProblem> CheckWavLength(std::span<const uint8_t> file) {
  if (!TagAt(file, 0, "RIFF") || !TagAt(file, 8, "WAVE")) return std::nullopt;
  // Chunks as 64-bit sizes, so no claimed size can wrap the walk around.
  for (uint64_t at = 12; at + 8 <= file.size();) {
    const uint64_t size = Little32(file, static_cast<std::size_t>(at + 4));
    // The loop condition leaves at least 8 bytes from here, so this subtraction cannot go below
    // zero.
    const uint64_t left = file.size() - (at + 8);
    if (TagAt(file, static_cast<std::size_t>(at), "data")) {
      if (size <= left) return std::nullopt;
      return WavLengthProblem{static_cast<int64_t>(size), static_cast<int64_t>(left)};
    }
    // An odd-sized chunk is followed by a pad byte: size 5 advances 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace fourier
