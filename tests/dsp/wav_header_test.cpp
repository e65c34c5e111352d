// A WAV file's word on its length: a data chunk that claims more than the file holds is caught
// wherever it lies among the chunks; anything else is left to the decoder.

#include "dsp/wav_header.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fourier {
namespace {

void Put32(std::string& bytes, uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>(value >> (8 * k) & 0xFF);
}

// "RIFF" size "WAVE", then each chunk as (tag, claimed size, bytes actually there).
std::string Riff(std::initializer_list<std::tuple<const char*, uint32_t, uint32_t>> chunks) {
  std::string bytes = "RIFF";
  Put32(bytes, 0);  // nobody checks the RIFF size: writers get it wrong harmlessly
  bytes += "WAVE";
  for (const auto& [tag, claimed, present] : chunks) {
    bytes += tag;
    Put32(bytes, claimed);
    bytes += std::string(present, '\x01');
  }
  return bytes;
}

struct LengthCase {
  const char* name;
  std::string file;
  std::optional<WavLengthProblem> problem;
  friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class WavLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(WavLengthTest, TheDataChunkMustFitTheFile) {
  const std::string& file = GetParam().file;
  const auto got = CheckWavLength({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  ASSERT_EQ(got.has_value(), GetParam().problem.has_value());
  if (got) {
    EXPECT_EQ(got->Claimed, GetParam().problem->Claimed);
    EXPECT_EQ(got->Available, GetParam().problem->Available);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavLengthTest,
    testing::Values(
        LengthCase{"Whole", Riff({{"fmt ", 16, 16}, {"data", 100, 100}}), std::nullopt},
        LengthCase{"TrailingBytesAfterTheData", Riff({{"fmt ", 16, 16}, {"data", 100, 120}}), std::nullopt},
        LengthCase{"CutShort", Riff({{"fmt ", 16, 16}, {"data", 100, 60}}), WavLengthProblem{100, 60}},
        LengthCase{"ClaimsFourGigabytes", Riff({{"fmt ", 16, 16}, {"data", 0xFFFFFFFF, 8}}), WavLengthProblem{0xFFFFFFFF, 8}},
        // An odd chunk is padded to an even size before the next.
        LengthCase{"AfterAnOddChunk", Riff({{"fmt ", 16, 16}, {"LIST", 3, 4}, {"data", 10, 4}}), WavLengthProblem{10, 4}},
        // A chunk that claims to reach past the end hides the data: the decoder decides.
        LengthCase{"AChunkRunningPastTheEnd", Riff({{"fmt ", 16, 16}, {"junk", 0xFFFFFFF0, 0}, {"data", 10, 4}}), std::nullopt},
        LengthCase{"NoDataChunk", Riff({{"fmt ", 16, 16}}), std::nullopt},
        LengthCase{"NotRiff", std::string("fLaC\0\0\0\"", 8), std::nullopt},
        LengthCase{"TooShortForAHeader", std::string("RIFF"), std::nullopt}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
