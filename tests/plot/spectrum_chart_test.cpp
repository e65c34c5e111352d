// The spectrum chart against the geometry worked out by hand for a 513 x 480 paint box
// (AreaWidth 493, AreaHeight 420): bars 3 px wide from x = 64 + 3i, baseline 445, box top 272.

#include "plot/spectrum_chart.hpp"

#include <gtest/gtest.h>

#include "plot/chart_geometry.hpp"
#include "support/canvas_log.hpp"

namespace fourier {
namespace {

using testing_support::Rect;
using testing_support::Rectangles;
using testing_support::Segment;
using testing_support::SegmentsIn;

struct GeometryCase {
  const char* name;
  int areaWidth;
  int areaHeight;
  ChartGeometry expected;
  friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class ChartGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(ChartGeometryTest, BarsAreCentredAtLeastOnePixelWide) {
  const ChartGeometry g = ComputeChartGeometry(GetParam().areaWidth, GetParam().areaHeight, 128);
  const ChartGeometry& e = GetParam().expected;
  EXPECT_EQ(g.ChartBase, e.ChartBase);
  EXPECT_EQ(g.BarWidth, e.BarWidth);
  EXPECT_EQ(g.BarOrigin, e.BarOrigin);
  EXPECT_EQ(g.ChartTop, e.ChartTop);
  EXPECT_EQ(g.ChartRight, e.ChartRight);
}

INSTANTIATE_TEST_SUITE_P(Chart, ChartGeometryTest,
                         testing::Values(
                             // 493 div 128 = 3; (493 - 384) div 2 + 10 = 64; Round(252) + 20; 3 * 129 + 64.
                             GeometryCase{"Area493x420", 493, 420, {445, 3, 64, 272, 451}},
                             GeometryCase{"Area200", 200, 420, {445, 1, 46, 272, 175}},
                             // 100 div 128 = 0, raised to 1: the bars run past the area's right end.
                             GeometryCase{"Area100", 100, 420, {445, 1, -4, 272, 125}},
                             // A paint box smaller than its margins: negative figures, no failure.
                             GeometryCase{"NegativeArea", -20, -60, {-35, 1, -64, -16, 65}}),
                         [](const auto& info) { return info.param.name; });

class SpectrumChartTest : public testing::Test {
 protected:
  SpectrumChartTest() : ctx(form, canvas, GeneratorControls{}) {
    ctx.AreaWidth = 493;
    ctx.AreaHeight = 420;
  }

  // Harmonic h gets the amplitude sqrt(re^2 + im^2).
  void SetHarmonic(int h, double re, double im) {
    form.Spectrum[2 * h + 1] = re;
    form.Spectrum[2 * h + 2] = im;
  }

  // The bars, in order: the rectangles drawn with the yellow brush.
  std::vector<Rect> Bars() const {
    std::vector<Rect> bars;
    for (const Rect& r : Rectangles(canvas.Calls())) {
      if (r.brush == TColor::clYellow) bars.push_back(r);
    }
    return bars;
  }

  FormState form;
  RecordingCanvas canvas;
  PaintContext ctx;
};

TEST_F(SpectrumChartTest, BoxBarsAndCaptionStandWhereTheGeometrySays) {
  SetHarmonic(1, 1, 0);
  SetHarmonic(127, 0, 1);
  DrawSpectrum(ctx);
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

  EXPECT_EQ(ctx.ChartBase, 445);
  EXPECT_EQ(ctx.ChartTop, 272);
  EXPECT_EQ(ctx.BarOrigin, 64);
  EXPECT_EQ(ctx.BarWidth, 3);
  EXPECT_EQ(ctx.ChartRight, 451);
}

TEST_F(SpectrumChartTest, LabelsGoWhereTheyDoNotCrowdThePreviousOne) {
  // "00.0" 18 px wide: HalfLabelWidth 9, so a label fits every tenth bar.
  canvas.SetTextWidthRule(
      [](std::string_view text) { return text == "00.0" ? 18 : 6 * static_cast<int>(text.size()); });
  DrawSpectrum(ctx);
  EXPECT_EQ(ctx.HalfLabelWidth, 9);

  std::vector<CanvasCall> labels = canvas.CallsOf(CanvasOp::TextOut);
  labels.pop_back();              // the caption
  ASSERT_EQ(labels.size(), 13u);  // bars 2, 12, ..., 122
  EXPECT_EQ(labels[0].text, "256.0");
  EXPECT_EQ(std::make_pair(labels[0].x1, labels[0].y1), std::make_pair(62, 455));
  EXPECT_EQ(labels[0].brush, TColor::clWhite);
  EXPECT_EQ(labels[1].text, "23.3");  // 256 / 11
  EXPECT_EQ(labels[1].x1, 92);
  EXPECT_EQ(labels[3].text, " 8.3");  // 256 / 31, with its leading blank
  EXPECT_EQ(labels[12].x1, 64 + 3 * 122 + 1 - 9);

  const std::vector<Segment> ticks = SegmentsIn(canvas.Calls(), TColor::clOlive);
  ASSERT_EQ(ticks.size(), 13u);
  EXPECT_EQ(ticks[0], (Segment{71, 445, 71, 450, TColor::clOlive}));  // the bar's centre, 5 px down
  EXPECT_EQ(ticks[1], (Segment{101, 445, 101, 450, TColor::clOlive}));
}

TEST_F(SpectrumChartTest, ASingleHarmonicIs35PercentHighAndElementsOneAndTwoDoNotCount) {
  SetHarmonic(4, 3, 4);  // amplitude 5
  form.Spectrum[1] = 1e6;
  form.Spectrum[2] = -1e6;
  ctx.Wave[1] = -7;
  DrawSpectrum(ctx);
  const std::vector<Rect> bars = Bars();
  ASSERT_EQ(bars.size(), 127u);
  for (int i = 2; i <= 128; ++i) {
    const int height = i == 5 ? 147 : 0;  // Round(420 * 0.35)
    EXPECT_EQ(bars[i - 2].y2, 445 - height) << "bar " << i;
  }
  EXPECT_EQ(ctx.Wave[5], 5.0);
  EXPECT_EQ(ctx.Wave[1], -7);  // left as it was
  EXPECT_EQ(ctx.PeakAmplitude, 5.0);
  EXPECT_DOUBLE_EQ(ctx.AmplitudeScale, 420 * 0.35 / 5);
}

TEST_F(SpectrumChartTest, ZeroedAndAllZeroSpectraDrawBarsOfHeightZeroWithoutFailing) {
  for (int h = 1; h <= 127; ++h) SetHarmonic(h, 1, 1);
  form.Zeroed = true;
  DrawSpectrum(ctx);
  for (const Rect& bar : Bars()) EXPECT_EQ(bar.y2, 445);
  EXPECT_EQ(ctx.AmplitudeScale, 0);
  // Labels (HalfLabelWidth 12 at 6 px a character: every twelfth bar, 2..122) and caption as usual.
  EXPECT_EQ(canvas.CallsOf(CanvasOp::TextOut).size(), 11 + 1u);

  FormState silent;  // every harmonic 0, not Zeroed: no finite scale
  RecordingCanvas quiet;
  PaintContext zero(silent, quiet, GeneratorControls{});
  zero.AreaWidth = 493;
  zero.AreaHeight = 420;
  ASSERT_NO_THROW(DrawSpectrum(zero));
  EXPECT_EQ(zero.AmplitudeScale, 0);
  for (const Rect& r : Rectangles(quiet.Calls())) {
    if (r.brush == TColor::clYellow) {
      EXPECT_EQ(r.y2, 445);
    }
  }
}

TEST_F(SpectrumChartTest, NarrowChartDrawsOnePixelBarsPastTheAreaEnd) {
  ctx.AreaWidth = 100;
  SetHarmonic(1, 1, 0);
  DrawSpectrum(ctx);
  const std::vector<Rect> bars = Bars();
  EXPECT_EQ(bars.front().x1, -4 + 2);
  EXPECT_EQ(bars.back().x1, -4 + 128);
  EXPECT_EQ(bars.back().x2, -4 + 129);
}

TEST_F(SpectrumChartTest, OverflowsRaiseTheRuntimeErrors) {
  SetHarmonic(1, 1.5e308, 1.5e308);  // the amplitude does not fit a double
  EXPECT_THROW(DrawSpectrum(ctx), EOverflow);

  SetHarmonic(1, 5e-324, 0);  // the smallest double as the peak: the scale does not fit
  EXPECT_THROW(DrawSpectrum(ctx), EOverflow);

  SetHarmonic(1, 1, 0);
  ctx.AreaHeight = INT32_MAX - 20;  // the baseline below 32 bits
  EXPECT_THROW(DrawSpectrum(ctx), EIntOverflow);
}

}  // namespace
}  // namespace fourier
