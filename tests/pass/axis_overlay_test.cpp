// The axes drawn over the picture stand where the drawing puts the values they name: checked
// against the drawing calls of a redraw on the recording canvas, not against the scales'
// arithmetic.

#include "plot/axis_overlay.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dsp/fft.hpp"
#include "pass/paint_cycle.hpp"
#include "plot/band_layout.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {
namespace {

constexpr int kWidth = 513;
constexpr int kHeight = 480;

struct NiceCase {
  double low, high;
  std::vector<double> expected;
};

class NiceValuesTest : public testing::TestWithParam<NiceCase> {};

TEST_P(NiceValuesTest, RoundStepsWithinTheRange) {
  const std::vector<double> values = NiceValues(GetParam().low, GetParam().high, 5);
  ASSERT_EQ(values.size(), GetParam().expected.size());
  for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(values[k], GetParam().expected[k], 1e-12) << k;
}

// A fifth of the range, rounded up to 1, 2 or 5 times a power of ten: 5 / 5 = 1; 2 / 5 = 0.4
// gives 0.5; 0.34 / 5 = 0.068 gives 0.1; one value for a flat range; none for NaN.
INSTANTIATE_TEST_SUITE_P(Ranges, NiceValuesTest,
                         testing::Values(NiceCase{0, 5, {0, 1, 2, 3, 4, 5}}, NiceCase{-1, 1, {-1, -0.5, 0, 0.5, 1}},
                                         NiceCase{0.13, 0.47, {0.2, 0.3, 0.4}}, NiceCase{3, 3, {3}},
                                         NiceCase{std::nan(""), 1, {}}));

// The document: a signal and its transform.
Document Transformed(const std::function<double(int)>& x) {
  Document d;
  for (int j = 0; j < 256; ++j) d.Signal[j + 1] = x(j);
  d.Spectrum = d.Signal;
  RealFFT(d.Spectrum, 128, +1);
  return d;
}

// The calls a redraw of the document makes in `view`.
std::vector<CanvasCall> Redrawn(const Document& d, ChartView view) {
  RecordingCanvas canvas;
  RedrawDocument(d, canvas, kWidth, kHeight, GeneratorControls{}, view);
  return canvas.Calls();
}

const OverlayTick* TickLabelled(const AxisOverlay& overlay, const std::string& label, int below = -1) {
  for (const OverlayTick& t : overlay.Ticks) {
    if (t.Label == label && t.Y1 > below) return &t;
  }
  return nullptr;
}

// The top of the yellow bar drawn for harmonic h.
int BarTop(const std::vector<CanvasCall>& calls, int h) {
  const ChartGeometry g = LayOutBands(kWidth, kHeight).Chart(128);
  for (const CanvasCall& c : calls) {
    if (c.op == CanvasOp::Rectangle && c.brush == TColor::clYellow && c.x1 == BarLeftOf(g, h + 1).value()) return c.y2;
  }
  ADD_FAILURE() << "no bar for harmonic " << h;
  return -1;
}

Document Overlaid(const TSampleArray*& ghost) {
  ghost = nullptr;
  // Harmonic 1 at phase +90 degrees, harmonic 3 a tenth as high (-20 dB) at phase 0.
  return Transformed([](int j) {
    return std::cos(2 * std::numbers::pi * j / 256 + std::numbers::pi / 2) + 0.1 * std::cos(2 * std::numbers::pi * 3 * j / 256);
  });
}

TEST(AxisOverlay, LevelMarksMeetTheBarsOfThoseLevels) {
  const TSampleArray* ghost;
  const Document d = Overlaid(ghost);
  const AxisOverlay overlay = AxesOf(kWidth, kHeight, d.Signal, d.Signal, d.Spectrum, false, ChartView::Decibel, ghost, 6);
  const auto calls = Redrawn(d, ChartView::Decibel);
  ASSERT_NE(TickLabelled(overlay, "0 dB"), nullptr);
  ASSERT_NE(TickLabelled(overlay, "-20 dB"), nullptr);
  EXPECT_EQ(TickLabelled(overlay, "0 dB")->Y1, BarTop(calls, 1));
  EXPECT_EQ(TickLabelled(overlay, "-20 dB")->Y1, BarTop(calls, 3));
}

TEST(AxisOverlay, PhaseMarksMeetTheBarsOfThosePhases) {
  const TSampleArray* ghost;
  const Document d = Overlaid(ghost);
  const AxisOverlay overlay = AxesOf(kWidth, kHeight, d.Signal, d.Signal, d.Spectrum, false, ChartView::Phase, ghost, 6);
  const auto calls = Redrawn(d, ChartView::Phase);
  ASSERT_NE(TickLabelled(overlay, "90\u00b0"), nullptr);
  EXPECT_EQ(TickLabelled(overlay, "90\u00b0")->Y1, BarTop(calls, 1));
  EXPECT_EQ(TickLabelled(overlay, "0\u00b0")->Y1, BarTop(calls, 3));
  EXPECT_NE(TickLabelled(overlay, "-180\u00b0"), nullptr);
  // No level marks outside the decibel view.
  EXPECT_EQ(TickLabelled(overlay, "0 dB"), nullptr);
}

TEST(AxisOverlay, ValueMarksAndTheFaintCurveMeetTheDrawnCurve) {
  // 2 for the first half, 0 for the second: the curve runs along two rows.
  const Document d = Transformed([](int j) { return j < 128 ? 2.0 : 0.0; });
  const AxisOverlay overlay =
      AxesOf(kWidth, kHeight, d.Signal, d.Signal, d.Spectrum, false, ChartView::Amplitude, &d.Signal, 6);
  const PixelRect middle = LayOutBands(kWidth, kHeight).MiddleBand();
  std::vector<std::pair<int, int>> curve;  // the middle band's red curve, point by point
  for (const CanvasCall& c : Redrawn(d, ChartView::Amplitude)) {
    if ((c.op == CanvasOp::MoveTo || c.op == CanvasOp::LineTo) && c.pen == TColor::clRed && c.y1 >= middle.Top.value() &&
        c.y1 < middle.Bottom.value()) {
      curve.emplace_back(c.x1, c.y1);
    }
  }
  ASSERT_EQ(curve.size(), 256u);
  const OverlayTick* two = TickLabelled(overlay, "2", middle.Top.value());
  const OverlayTick* zero = TickLabelled(overlay, "0", middle.Top.value());
  ASSERT_NE(two, nullptr);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(two->Y1, curve.front().second);
  EXPECT_EQ(zero->Y1, curve.back().second);
  // The same signal as the faint one lies on the curve, point for point.
  ASSERT_EQ(overlay.Ghost.size(), 256u);
  for (std::size_t i = 0; i < 256; ++i) {
    EXPECT_EQ(std::make_pair(overlay.Ghost[i].X, overlay.Ghost[i].Y), curve[i]) << "sample " << i + 1;
  }
}

TEST(AxisOverlay, HarmonicNumbersStandInTheirBarsColumns) {
  const Document d = Transformed([](int j) { return std::cos(2 * std::numbers::pi * j / 256); });
  const AxisOverlay overlay = AxesOf(kWidth, kHeight, d.Signal, d.Signal, d.Spectrum, false, ChartView::Amplitude,
                                     nullptr, 6);
  const ChartGeometry g = LayOutBands(kWidth, kHeight).Chart(128);
  int numbers = 0;
  for (const OverlayTick& t : overlay.Ticks) {
    if (t.Y1 <= g.ChartBase.value()) continue;  // the value scales
    const int h = std::stoi(t.Label);
    const int left = BarLeftOf(g, h + 1).value();
    EXPECT_GE(t.X1, left) << h;
    EXPECT_LT(t.X1, left + g.BarWidth.value()) << h;
    ++numbers;
  }
  // 3 px a bar and digits 6 px wide: every tenth harmonic, and the first.
  EXPECT_EQ(numbers, 13);
  EXPECT_TRUE(overlay.Ghost.empty());
  // A box too small for the bands has no axes.
  EXPECT_TRUE(AxesOf(60, 50, d.Signal, d.Signal, d.Spectrum, false, ChartView::Amplitude, nullptr, 6).Ticks.empty());
}

}  // namespace
}  // namespace fourier
