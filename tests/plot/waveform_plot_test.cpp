// The waveform plot against coordinates worked out by hand for the top band of a 513 x 480
// paint box: frame x 10..503, y 10..84, 256 samples, step = 493 / 257 px.

#include "plot/waveform_plot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/canvas_log.hpp"

namespace fourier {
namespace {

using testing_support::Segment;
using testing_support::SegmentsIn;

TSampleArray Ramp(int count) {
  TSampleArray samples;
  for (int i = 1; i <= count; ++i) samples[i] = i;
  return samples;
}

TEST(TimeAxis, TickKStandsAtSample10KPlusOneAndEveryFifthIsLongAndNumbered) {
  const TimeAxis axis = TimeAxisOf(10, 10, 503, 84, 256);
  EXPECT_EQ(axis.Bottom, 84);
  EXPECT_EQ(axis.LastTick, 25);
  EXPECT_DOUBLE_EQ(axis.Step, 493.0 / 257);
  const TimeAxis::Tick first = axis.TickAt(0);  // 10 + Round(1.92)
  EXPECT_EQ(first.X, 12);
  EXPECT_EQ(first.Top, 78);
  EXPECT_TRUE(first.Labelled);
  EXPECT_EQ(first.Label, 0);
  const TimeAxis::Tick short1 = axis.TickAt(1);  // 10 + Round(21.1)
  EXPECT_EQ(short1.X, 31);
  EXPECT_EQ(short1.Top, 81);
  EXPECT_FALSE(short1.Labelled);
  const TimeAxis::Tick last = axis.TickAt(25);
  EXPECT_EQ(last.X, 491);
  EXPECT_EQ(last.Label, 250);
  EXPECT_EQ(TimeAxisOf(10, 84, 503, 10, 256).Bottom, 84);  // the lower edge, whichever corner
  EXPECT_THROW(TimeAxisOf(10, 10, 503, 84, -1), EZeroDivide);
}

TEST(CurveScale, SamplesSpanTenToNinetyPercentOfTheFrame) {
  const CurveScale curve = CurveScaleOf(10, 10, 503, 84, 256, Ramp(256));
  // Baseline 84 - Round(7.4); the ramp 1..256 spans 59.2 px.
  EXPECT_EQ(curve.Baseline, 77);
  EXPECT_EQ(curve.PixelX(1), 12);
  EXPECT_EQ(curve.PixelX(256), 501);
  EXPECT_EQ(curve.PixelY(1), 77);
  EXPECT_EQ(curve.PixelY(256), 18);
  EXPECT_EQ(CurveScaleOf(503, 84, 10, 10, 256, Ramp(256)).PixelX(1), 12);  // from the left edge
}

TEST(CurveScale, TheInverseFindsTheSampleAndValueUnderAPixel) {
  const CurveScale curve = CurveScaleOf(10, 104, 503, 252, 256, Ramp(256));
  for (int i = 1; i <= 256; ++i) ASSERT_EQ(curve.SampleAt(curve.PixelX(i), 256), i) << i;
  EXPECT_EQ(curve.SampleAt(10, 256), 0);   // the frame's edge, left of sample 1
  EXPECT_EQ(curve.SampleAt(503, 256), 0);  // right of sample 256
  // A row's value lies within half a pixel's worth of the value drawn there.
  const double perPixel = 255.0 / (148 * 0.8);
  for (const double value : {1.0, 17.5, 128.0, 256.0}) {
    EXPECT_NEAR(curve.ValueAt(curve.PixelY(value)), value, perPixel / 2 + 1e-9) << value;
  }
  EXPECT_EQ(curve.ValueAt(curve.Baseline), 1.0);
}

TEST(CurveScale, AFrameWithoutHeightShowsEveryValueOnTheBaseline) {
  const CurveScale flat = CurveScaleOf(10, 50, 503, 50, 256, Ramp(256));
  EXPECT_EQ(flat.PixelY(200), 50);
  EXPECT_EQ(flat.ValueAt(40), 1.0);
  EXPECT_THROW(CurveScaleOf(10, 10, 503, 84, 513, Ramp(10)), ERangeError);
}

class WaveformPlotTest : public testing::Test {
 protected:
  RecordingCanvas canvas;
};

TEST_F(WaveformPlotTest, FrameTimeAxisAndCaptionOfTheTopBand) {
  PlotSamples(canvas, 10, 10, 503, 84, 256, Ramp(256));
  const auto& calls = canvas.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].op, CanvasOp::Rectangle);
  EXPECT_EQ(testing_support::RectOf(calls[0]),
            (testing_support::Rect{10, 10, 503, 84, TColor::clGray, TColor::clWhite}));

  // Tick k at 10 + Round((k + 0.1) * 10 * 493 / 257), the position of sample 10k + 1.
  const int expectedX[] = {12,  31,  50,  69,  89,  108, 127, 146, 165, 185, 204, 223, 242,
                           261, 280, 300, 319, 338, 357, 376, 396, 415, 434, 453, 472, 491};
  const std::vector<Segment> ticks = SegmentsIn(calls, TColor::clGray);
  ASSERT_EQ(ticks.size(), 26u);
  for (int k = 0; k < 26; ++k) {
    const int length = k % 5 == 0 ? 6 : 3;
    EXPECT_EQ(ticks[k], (Segment{expectedX[k], 84, expectedX[k], 84 - length, TColor::clGray})) << "tick " << k;
  }

  // Labels 0..250 under every fifth tick, centred with half their width (6 px a character),
  // their top one pixel below the frame; then the caption 50 px left of the right edge.
  const auto texts = canvas.CallsOf(CanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 7u);
  const struct {
    const char* text;
    int x;
  } labels[] = {{"0", 12 - 3}, {"50", 108 - 6}, {"100", 204 - 9}, {"150", 300 - 9}, {"200", 396 - 9}, {"250", 491 - 9}};
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(texts[n].text, labels[n].text);
    EXPECT_EQ(texts[n].x1, labels[n].x);
    EXPECT_EQ(texts[n].y1, 85);
  }
  EXPECT_EQ(texts[6].text, "czas [s]");
  EXPECT_EQ(std::make_pair(texts[6].x1, texts[6].y1), std::make_pair(453, 64));
}

TEST_F(WaveformPlotTest, CurveRunsFromSampleOneToTheLastScaledToTheBand) {
  const TSampleArray samples = Ramp(256);
  PlotSamples(canvas, 10, 10, 503, 84, 256, samples);
  const std::vector<Segment> curve = SegmentsIn(canvas.Calls(), TColor::clRed);
  ASSERT_EQ(curve.size(), 255u);
  // The smallest sample lies on the baseline 84 - Round(7.4) = 77, the largest 59.2 px above
  // it; sample 1 at x = 10 + Round(1.92) = 12, sample 256 at 10 + Round(491.08) = 501.
  EXPECT_EQ(std::make_pair(curve.front().x1, curve.front().y1), std::make_pair(12, 77));
  EXPECT_EQ(std::make_pair(curve.front().x2, curve.front().y2), std::make_pair(14, 77));
  EXPECT_EQ(std::make_pair(curve.back().x2, curve.back().y2), std::make_pair(501, 18));
  EXPECT_EQ(samples, Ramp(256));  // the caller's array is unchanged
}

TEST_F(WaveformPlotTest, EqualSamplesDrawAHorizontalLineOnTheBaseline) {
  TSampleArray ones;
  for (int i = 1; i <= 256; ++i) ones[i] = 1.0;
  PlotSamples(canvas, 10, 10, 503, 84, 256, ones);
  const std::vector<Segment> curve = SegmentsIn(canvas.Calls(), TColor::clRed);
  ASSERT_EQ(curve.size(), 255u);
  for (const Segment& s : curve) EXPECT_EQ(s.y2, 77);
}

TEST_F(WaveformPlotTest, EqualSamplesOfAnyFiniteSizeDrawAFlatLine) {
  // Beyond 2^53 adding 1 to the maximum changes nothing; beyond the scan's start values of
  // +-1e30 the samples are no longer equal to the extremes, and the line stands higher.
  for (const double value : {0x1p53, 0x1p60, -0x1p60, 1e29, 1e300, std::numeric_limits<double>::max()}) {
    TSampleArray equal;
    for (int i = 1; i <= 256; ++i) equal[i] = value;
    RecordingCanvas flat;
    ASSERT_NO_THROW(PlotSamples(flat, 10, 10, 503, 84, 256, equal)) << value;
    const std::vector<Segment> curve = SegmentsIn(flat.Calls(), TColor::clRed);
    ASSERT_EQ(curve.size(), 255u);
    for (const Segment& s : curve)
      ASSERT_EQ(std::make_pair(s.y1, s.y2), std::make_pair(curve[0].y1, curve[0].y1)) << value;
    if (std::abs(value) < 1e30) {
      EXPECT_EQ(curve[0].y1, 77) << value;  // on the baseline
    }
  }
}

TEST_F(WaveformPlotTest, NoSamplesGiveFrameOneLabelledTickAndCaptionOnly) {
  PlotSamples(canvas, 10, 10, 503, 84, 0, TSampleArray{});
  const std::vector<Segment> ticks = SegmentsIn(canvas.Calls(), TColor::clGray);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0], (Segment{503, 84, 503, 78, TColor::clGray}));  // x1 + |x2 - x1|
  const auto texts = canvas.CallsOf(CanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "0");
  EXPECT_EQ(texts[1].text, "czas [s]");
  EXPECT_TRUE(SegmentsIn(canvas.Calls(), TColor::clRed).empty());
  EXPECT_EQ(canvas.CallsOf(CanvasOp::MoveTo).size(), 1u);  // the tick's only
}

TEST_F(WaveformPlotTest, SwappedCornersGiveTheSamePlot) {
  PlotSamples(canvas, 10, 10, 503, 84, 256, Ramp(256));
  const auto upright = canvas.Calls();
  RecordingCanvas swapped;
  PlotSamples(swapped, 10, 84, 503, 10, 256, Ramp(256));
  ASSERT_EQ(swapped.Calls().size(), upright.size());
  for (std::size_t n = 1; n < upright.size(); ++n) {  // all but the frame's own arguments
    EXPECT_EQ(std::tie(swapped.Calls()[n].x1, swapped.Calls()[n].y1, swapped.Calls()[n].text),
              std::tie(upright[n].x1, upright[n].y1, upright[n].text));
  }
}

TEST_F(WaveformPlotTest, MirroredFrameMeasuresTicksFromX1AndTheCurveFromTheLeftEdge) {
  PlotSamples(canvas, 503, 10, 10, 84, 256, Ramp(256));
  const std::vector<Segment> ticks = SegmentsIn(canvas.Calls(), TColor::clGray);
  ASSERT_EQ(ticks.size(), 26u);
  EXPECT_EQ(ticks[0].x1, 505);  // 503 + Round(1.92)
  EXPECT_EQ(ticks[25].x1, 984);
  const std::vector<Segment> curve = SegmentsIn(canvas.Calls(), TColor::clRed);
  EXPECT_EQ(curve.front().x1, 12);
  EXPECT_EQ(curve.back().x2, 501);
}

TEST_F(WaveformPlotTest, Sample513RaisesRangeErrorAfterFrameAndAxis) {
  EXPECT_THROW(PlotSamples(canvas, 10, 10, 503, 84, 513, TSampleArray{}), ERangeError);
  EXPECT_EQ(SegmentsIn(canvas.Calls(), TColor::clGray).size(), 52u);  // ticks k = 0..51
  EXPECT_EQ(canvas.CallsOf(CanvasOp::TextOut).back().text, "czas [s]");
  EXPECT_TRUE(SegmentsIn(canvas.Calls(), TColor::clRed).empty());
}

TEST_F(WaveformPlotTest, CoordinatesBeyond32BitsRaiseInsteadOfWrapping) {
  EXPECT_THROW(PlotSamples(canvas, INT32_MIN, 10, INT32_MAX, 84, 256, Ramp(256)), EIntOverflow);
  RecordingCanvas far;
  // Ticks are measured from x1, so a mirrored frame at the right end runs past 32 bits.
  EXPECT_THROW(PlotSamples(far, INT32_MAX - 10, 10, INT32_MAX - 600, 84, 256, Ramp(256)), ERangeError);
}

}  // namespace
}  // namespace fourier
