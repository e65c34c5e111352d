// The window functions against numpy's own values (numpy.hanning, hamming and blackman of 256
// points, printed with repr and written in here).

#include "dsp/window_function.hpp"

#include <gtest/gtest.h>

namespace fourier {
namespace {

// One weight to check: the window, the point and the value expected there. The name becomes the
// test's suffix through the generator at the end of the suite.
struct WindowCase {
  const char* name;
  WindowFunction window;
  // Counted from 0, so 0..255 for 256 points, while the sample arrays count from 1.
  int n;
  double numpy;
};

class WindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowTest, MatchesNumpy) {
  // The tolerance is absolute, so Blackman0 passes with an exact 0 as well as with numpy's
  // rounding residue of about -1.4e-17.
  EXPECT_NEAR(WindowAt(GetParam().window, GetParam().n, 256), GetParam().numpy, 1e-15);
}

// The points tell a divisor of 255 from one of 256: Hann64 is 0.5 - 0.5 cos(2 pi 64 / 255) =
// 0.50308, where 256 would give 0.5. Hann255 is 0 for the same reason, as the window ends on its
// last point.
INSTANTIATE_TEST_SUITE_P(
    Numpy, WindowTest,
    testing::Values(WindowCase{"Hann0", WindowFunction::Hann, 0, 0.0},
                    WindowCase{"Hann1", WindowFunction::Hann, 1, 0.000151774011064032},
                    WindowCase{"Hann37", WindowFunction::Hann, 37, 0.19378989847537514},
                    WindowCase{"Hann64", WindowFunction::Hann, 64, 0.5030799733190694},
                    WindowCase{"Hann127", WindowFunction::Hann, 127, 0.9999620550574153},
                    WindowCase{"Hann200", WindowFunction::Hann, 200, 0.3930334583967513},
                    WindowCase{"Hann255", WindowFunction::Hann, 255, 0.0},
                    WindowCase{"Hamming0", WindowFunction::Hamming, 0, 0.08000000000000002},
                    WindowCase{"Hamming1", WindowFunction::Hamming, 1, 0.08013963209017894},
                    WindowCase{"Hamming37", WindowFunction::Hamming, 37, 0.25828670659734515},
                    WindowCase{"Hamming128", WindowFunction::Hamming, 128, 0.9999650906528221},
                    WindowCase{"Hamming200", WindowFunction::Hamming, 200, 0.4415907817250112},
                    WindowCase{"Blackman0", WindowFunction::Blackman, 0, -1.3877787807814457e-17},
                    WindowCase{"Blackman1", WindowFunction::Blackman, 1, 5.465338660722019e-05},
                    WindowCase{"Blackman64", WindowFunction::Blackman, 64, 0.3430860445098829},
                    WindowCase{"Blackman127", WindowFunction::Blackman, 127, 0.9999377712156451},
                    WindowCase{"Blackman200", WindowFunction::Blackman, 200, 0.24035623665118933},
                    WindowCase{"Rectangular37", WindowFunction::Rectangular, 37, 1.0}),
    [](const auto& info) { return info.param.name; });

TEST(ApplyWindow, WeighsEachSampleAndLeavesTheRestOfTheArray) {
  TSampleArray samples;
  // Filled to twice the count windowed, so that a write past sample 256 shows. With 2.0 a weighted
  // sample differs from the bare weight.
  for (int i = 1; i <= 512; ++i) samples[i] = 2.0;
  ApplyWindow(WindowFunction::Hann, samples, 256);
  // Sample 1 takes the weight of n = 0; an index off by one would leave about 0.0003 here.
  EXPECT_EQ(samples[1], 0.0);
  EXPECT_NEAR(samples[65], 2 * 0.5030799733190694, 1e-15);  // n = 64
  EXPECT_EQ(samples[257], 2.0);
  // Copied after the Hann pass, so the rectangular window must keep these weighted samples bit for
  // bit, the untouched upper half included.
  TSampleArray unchanged = samples;
  ApplyWindow(WindowFunction::Rectangular, samples, 256);
  EXPECT_EQ(samples, unchanged);
}

}  // namespace
}  // namespace fourier
