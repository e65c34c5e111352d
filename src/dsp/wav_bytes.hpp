#pragma once

// A sound file in memory, written by hand: the canonical 44-byte RIFF/WAVE header of 16-bit
// PCM, one channel, then the samples little-endian. What the desktop writes through
// libsndfile, for front ends without it (the web page).

#include <cstdint>
#include <span>
#include <vector>

namespace fourier {

// A WAV file of the samples (from -1 to 1; beyond is clipped) as 16-bit PCM, one channel, at
// `rate` samples per second: each sample times 32767, rounded half away from zero.
std::vector<uint8_t> WavBytes(std::span<const double> samples, int32_t rate);

}  // namespace fourier
