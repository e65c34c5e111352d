#pragma once

// A check of a WAV file's own word on its length before a decoder believes it: a RIFF file
// whose "data" chunk claims more bytes than follow it was cut short, or its header lies.
// Decoders quietly shorten such a file to what is there; the program says so instead.

#include <cstdint>
#include <optional>
#include <span>

namespace fourier {

struct WavLengthProblem {
  int64_t Claimed = 0;    // bytes of sound the "data" chunk's header claims
  int64_t Available = 0;  // bytes that follow that header in the file
};

// Walks the chunks of a RIFF/WAVE file (little-endian "RIFF", "WAVE", then chunks of an 8-byte
// header and an even size) up to the "data" chunk and compares its size with the bytes left.
// Nothing for a file that is not RIFF/WAVE, that has no data chunk, or whose data fits.
std::optional<WavLengthProblem> CheckWavLength(std::span<const uint8_t> file);

}  // namespace fourier
