/*
 * Builds a mono WAV image by appending to one byte vector, so the order of the calls is the file's
 * layout. Numbers go out low byte first through shifts, whatever the host's byte order.
 */
#include "dsp/wav_bytes.hpp"

#include <algorithm>
#include <cmath>

namespace fourier {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// A four-letter literal has five chars; its closing null is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavBytes(std::span<const double> samples, int32_t rate) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The 44 header bytes less the 8 of the tag and this field: two samples make 4 data bytes, so 40
  // here.
  Put32(out, 36 + dataBytes);  // what follows this field
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // the PCM format chunk's size
  Put16(out, 1);   // PCM
  Put16(out, kChannels);
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate) * kChannels * kBytesPerSample);  // bytes per second
  Put16(out, kChannels * kBytesPerSample);                                // bytes per frame
  Put16(out, 8 * kBytesPerSample);                                        // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (const double sample : samples) {
    // NaN is tested first because clamp would pass it on and lround has no defined result for it.
    // Infinities clip to full scale, and -1 becomes -32767.
    const double clipped = std::isnan(sample) ? 0.0 : std::clamp(sample, -1.0, 1.0);
    const auto value = static_cast<int16_t>(std::lround(clipped * 32767.0));
    Put16(out, static_cast<uint16_t>(value));
  }
  return out;
}

}  // namespace fourier
