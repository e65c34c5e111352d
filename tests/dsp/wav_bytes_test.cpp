// The hand-written WAV file: a header that a reader of RIFF accepts field by field, and the
// samples as the desktop's libsndfile writes them (times 32767, rounded half away from zero,
// clipped).

#include "dsp/wav_bytes.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fourier {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(const std::vector<uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WavBytes, HeaderOfSixteenBitMonoPcm) {
  const std::vector<double> samples(88200, 0.25);
  const std::vector<uint8_t> b = WavBytes(samples, 44100);
  ASSERT_EQ(b.size(), 44u + 2 * 88200);
  EXPECT_EQ(Tag(b, 0), "RIFF");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(Tag(b, 8), "WAVE");
  EXPECT_EQ(Tag(b, 12), "fmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1);        // PCM
  EXPECT_EQ(U16(b, 22), 1);        // one channel
  EXPECT_EQ(U32(b, 24), 44100u);   // frames per second
  EXPECT_EQ(U32(b, 28), 88200u);   // bytes per second
  EXPECT_EQ(U16(b, 32), 2);        // bytes per frame
  EXPECT_EQ(U16(b, 34), 16);       // bits
  EXPECT_EQ(Tag(b, 36), "data");
  EXPECT_EQ(U32(b, 40), 2u * 88200);
}

TEST(WavBytes, SamplesRoundHalfAwayFromZeroAndClip) {
  // 0.5 * 32767 = 16383.5 rounds away from zero to 16384; -0.5 to -16384; beyond 1 clips.
  const std::vector<double> samples{0.0, 0.5, -0.5, 1.0, -1.0, 2.0, -3.0, 1.0 / 32767};
  const std::vector<int16_t> expected{0, 16384, -16384, 32767, -32767, 32767, -32767, 1};
  const std::vector<uint8_t> b = WavBytes(samples, 8000);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(static_cast<int16_t>(U16(b, 44 + 2 * i)), expected[i]) << "sample " << i;
  }
}

}  // namespace
}  // namespace fourier
