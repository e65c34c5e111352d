// Drawing the spectrum chart, against the geometry worked out by hand for a 513 x 480 paint
// box (AreaWidth 493, AreaHeight 420): bars 3 px wide from x = 64 + 3i, baseline 445, box top
// 272.

#include "plot/spectrum_chart.hpp"

#include <gtest/gtest.h>

#include "support/canvas_log.hpp"

namespace fourier {
namespace {

using testing_support::Rect;
using testing_support::Rectangles;
using testing_support::Segment;
using testing_support::SegmentsIn;

class SpectrumChartTest : public testing::Test {
 protected:
  // The chart of the bar amplitudes set so far, laid out for the canvas's text widths.
  void Draw(int areaWidth = 493, bool zeroed = false) {
    double peak = -1e30;
    for (int i = 2; i <= 128; ++i) peak = std::max(peak, amplitudes[i]);
    SpectrumChart chart;
    chart.BinCount = 128;
    chart.Geometry = ComputeChartGeometry(areaWidth, 420, 128);
    chart.Scale = ScaleChart(peak, 420, zeroed);
    chart.Labels = PlaceChartLabels(chart.Geometry, 128, 256, HalfLabelWidthOn(canvas));
    DrawSpectrum(canvas, chart, amplitudes);
  }

  // The bars, in order: the rectangles drawn with the yellow brush.
  std::vector<Rect> Bars() const {
    std::vector<Rect> bars;
    for (const Rect& r : Rectangles(canvas.Calls())) {
      if (r.brush == TColor::clYellow) bars.push_back(r);
    }
    return bars;
  }

  TSampleArray amplitudes;
  RecordingCanvas canvas;
};

TEST_F(SpectrumChartTest, BoxBarsAndCaptionStandWhereTheGeometrySays) {
  amplitudes[2] = 1;
  amplitudes[128] = 1;
  Draw();
  const std::vector<Rect> all = Rectangles(canvas.Calls());
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], (Rect{67, 272, 454, 445, TColor::clBlack, TColor::clWhite}));

  const std::vector<Rect> bars = Bars();
  ASSERT_EQ(bars.size(), 127u);
  EXPECT_EQ(bars.front(), (Rect{70, 445, 73, 445 - 147, TColor::clOlive, TColor::clYellow}));
  EXPECT_EQ(bars.back(), (Rect{448, 445, 451, 445 - 147, TColor::clOlive, TColor::clYellow}));

  const CanvasCall caption = canvas.CallsOf(CanvasOp::TextOut).back();
  EXPECT_EQ(caption.text, "okres [s]");
  EXPECT_EQ(std::make_pair(caption.x1, caption.y1), std::make_pair(401, 430));
  EXPECT_EQ(caption.brushStyle, TBrushStyle::bsClear);  // over the bars, on a transparent ground
}

TEST_F(SpectrumChartTest, LabelsAndTicksAreDrawnUnderTheirBarsOnWhite) {
  // "00.0" 18 px wide: HalfLabelWidth 9, so a label fits every tenth bar.
  canvas.SetTextWidthRule(
      [](std::string_view text) { return text == "00.0" ? 18 : 6 * static_cast<int>(text.size()); });
  Draw();

  std::vector<CanvasCall> labels = canvas.CallsOf(CanvasOp::TextOut);
  labels.pop_back();              // the caption
  ASSERT_EQ(labels.size(), 13u);  // bars 2, 12, ..., 122
  EXPECT_EQ(labels[0].text, "256.0");
  EXPECT_EQ(std::make_pair(labels[0].x1, labels[0].y1), std::make_pair(62, 455));
  EXPECT_EQ(labels[0].brush, TColor::clWhite);
  EXPECT_EQ(labels[0].brushStyle, TBrushStyle::bsSolid);
  EXPECT_EQ(labels[1].text, "23.3");  // 256 / 11
  EXPECT_EQ(labels[1].x1, 92);
  EXPECT_EQ(labels[3].text, " 8.3");  // 256 / 31, with its leading blank
  EXPECT_EQ(labels[12].x1, 64 + 3 * 122 + 1 - 9);

  const std::vector<Segment> ticks = SegmentsIn(canvas.Calls(), TColor::clOlive);
  ASSERT_EQ(ticks.size(), 13u);
  EXPECT_EQ(ticks[0], (Segment{71, 445, 71, 450, TColor::clOlive}));  // the bar's centre, 5 px down
  EXPECT_EQ(ticks[1], (Segment{101, 445, 101, 450, TColor::clOlive}));

  // Each label follows its own bar: bar 12's rectangle comes before the label 23.3.
  const auto& calls = canvas.Calls();
  std::size_t bar12 = 0, label233 = 0;
  for (std::size_t n = 0; n < calls.size(); ++n) {
    if (calls[n].op == CanvasOp::Rectangle && calls[n].x1 == 64 + 3 * 12) bar12 = n;
    if (calls[n].op == CanvasOp::TextOut && calls[n].text == "23.3") label233 = n;
  }
  EXPECT_LT(bar12, label233);
  EXPECT_EQ(calls[bar12 + 1].op, CanvasOp::MoveTo);
}

TEST_F(SpectrumChartTest, ASingleHarmonicIs35PercentHighAndTheOthersFlat) {
  amplitudes[5] = 5;
  Draw();
  const std::vector<Rect> bars = Bars();
  ASSERT_EQ(bars.size(), 127u);
  for (int i = 2; i <= 128; ++i) {
    const int height = i == 5 ? 147 : 0;  // Round(420 * 0.35)
    EXPECT_EQ(bars[i - 2].y2, 445 - height) << "bar " << i;
  }
}

TEST_F(SpectrumChartTest, ZeroedAndAllZeroChartsDrawBarsOfHeightZeroAndTheRestAsUsual) {
  for (int i = 2; i <= 128; ++i) amplitudes[i] = 1;
  Draw(493, /*zeroed=*/true);
  for (const Rect& bar : Bars()) EXPECT_EQ(bar.y2, 445);
  // Labels (HalfLabelWidth 12 at 6 px a character: every twelfth bar, 2..122) and caption as usual.
  EXPECT_EQ(canvas.CallsOf(CanvasOp::TextOut).size(), 11 + 1u);

  canvas.Clear();
  amplitudes = TSampleArray{};  // every harmonic 0, not Zeroed: no finite scale
  ASSERT_NO_THROW(Draw());
  ASSERT_EQ(Bars().size(), 127u);
  for (const Rect& bar : Bars()) EXPECT_EQ(bar.y2, 445);
}

TEST_F(SpectrumChartTest, NarrowChartDrawsOnePixelBarsPastTheAreaEnd) {
  amplitudes[2] = 1;
  Draw(100);
  const std::vector<Rect> bars = Bars();
  EXPECT_EQ(bars.front().x1, -4 + 2);
  EXPECT_EQ(bars.back().x1, -4 + 128);
  EXPECT_EQ(bars.back().x2, -4 + 129);
}

}  // namespace
}  // namespace fourier
