// The paint cycle: which steps each request carries out, on a 513 x 480 paint box, and how a
// failing pass ends.

#include "pass/paint_cycle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dsp/fft.hpp"
#include "state/state_printers.hpp"
#include "support/canvas_log.hpp"

namespace fourier {
namespace {

using testing_support::Rect;
using testing_support::Rectangles;

enum class SignalAfter { Kept, Refilled, Ones, Noised, WaveAdded, Edited };
enum class SpectrumAfter { Kept, TransformOfSignal, CopyOfSignal, Edited };

struct ModeCase {
  const char* name;
  PaintMode mode;
  bool zeroed;
  bool clear, top, middle, chart;  // what is drawn
  SignalAfter signal;
  SpectrumAfter spectrum;
  bool zeroedAfter;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

// The frames of a 513 x 480 box: AreaWidth 493, AreaHeight 420.
bool Drew(const RecordingCanvas& canvas, Rect frame) {
  for (const Rect& r : Rectangles(canvas.Calls())) {
    if (std::tie(r.x1, r.y1, r.x2, r.y2) == std::tie(frame.x1, frame.y1, frame.x2, frame.y2)) return true;
  }
  return false;
}
const Rect kClear{0, 0, 513, 480, {}, {}};
const Rect kTopBand{10, 10, 503, 84, {}, {}};
const Rect kMiddleBand{10, 104, 503, 252, {}, {}};
const Rect kChartBox{67, 272, 454, 445, {}, {}};

// Sine of period 67 (scroll bar at 50), as the generator gives it.
double Sine50(int i) { return std::sin(i * (2 * M_PI / 67)); }

class PaintCycleTest : public testing::TestWithParam<ModeCase> {
 protected:
  void SetUp() override {
    // A signal no refill or noise can produce (every sample above 3), a harmonic to edit, and
    // a click in its bar's column inside the chart.
    for (int i = 1; i <= 256; ++i) form.Signal[i] = 10 + 0.01 * i + std::cos(M_PI * 4 * (i - 1) / 128);
    form.Spectrum = form.Signal;
    RealFFT(form.Spectrum, 128, +1);
    form.ClickX = 64 + 3 * 5;  // bar 5, harmonic 4
    form.ClickY = 300;
    before = form;
  }

  FormState form;
  FormState before;
  RecordingCanvas canvas;
};

TEST_P(PaintCycleTest, CarriesOutTheStepsOfItsRequest) {
  const ModeCase& c = GetParam();
  form.Mode = c.mode;
  form.Zeroed = c.zeroed;
  RunPaintPass(form, before, canvas, 513, 480, GeneratorControls{50, true, false, false});

  EXPECT_EQ(form.Mode, ModeIdle);
  EXPECT_EQ(form.Zeroed, c.zeroedAfter);
  EXPECT_EQ(Drew(canvas, kClear), c.clear);
  EXPECT_EQ(Drew(canvas, kTopBand), c.top);
  EXPECT_EQ(Drew(canvas, kMiddleBand), c.middle);
  EXPECT_EQ(Drew(canvas, kChartBox), c.chart);
  if (!c.clear && !c.top && !c.middle && !c.chart) {
    EXPECT_TRUE(canvas.Calls().empty());
  }

  for (int i = 1; i <= 256; ++i) {
    const double now = form.Signal[i];
    const double was = before.Signal[i];
    switch (c.signal) {
      case SignalAfter::Kept: ASSERT_EQ(now, was) << i; break;
      case SignalAfter::Refilled: ASSERT_TRUE(now >= 0 && now < 3) << i; break;
      case SignalAfter::Ones: ASSERT_EQ(now, 1.0) << i; break;
      case SignalAfter::Noised: ASSERT_TRUE(now - was >= 0 && now - was < 3) << i; break;
      case SignalAfter::WaveAdded: ASSERT_NEAR(now, was + Sine50(i), 1e-14) << i; break;
      case SignalAfter::Edited: break;  // checked below through Spectrum
    }
  }
  if (c.signal == SignalAfter::Noised || c.signal == SignalAfter::Refilled) {
    EXPECT_NE(form.Signal, before.Signal);
  }

  TSampleArray transform = form.Signal;
  RealFFT(transform, 128, +1);
  switch (c.spectrum) {
    case SpectrumAfter::Kept: EXPECT_EQ(form.Spectrum, before.Spectrum); break;
    case SpectrumAfter::TransformOfSignal: EXPECT_EQ(form.Spectrum, transform); break;
    case SpectrumAfter::CopyOfSignal: EXPECT_EQ(form.Spectrum, form.Signal); break;
    case SpectrumAfter::Edited:
      for (int e = 1; e <= 512; ++e) {
        if (e == 9 || e == 10) {
          EXPECT_NE(form.Spectrum[e], before.Spectrum[e]) << e;  // harmonic 4
        } else {
          EXPECT_EQ(form.Spectrum[e], before.Spectrum[e]) << e;
        }
      }
      break;
  }
}

using S = SignalAfter;
using P = SpectrumAfter;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryMode, PaintCycleTest,
    testing::Values(
        //       name              Mode on entry  Zeroed clear  top    middle chart  Signal after  Spectrum after        Zeroed after
        ModeCase{"Restart",        ModeRestart,  false, true,  true,  true,  true,  S::Refilled,  P::TransformOfSignal, false},
        ModeCase{"RestartZeroed",  ModeRestart,  true,  true,  true,  true,  true,  S::Ones,      P::CopyOfSignal,      true},
        ModeCase{"Waveform",       ModeWaveform, false, false, true,  false, false, S::Kept,      P::Kept,              false},
        ModeCase{"WaveformZeroed", ModeWaveform, true,  false, true,  false, false, S::Kept,      P::Kept,              true},
        ModeCase{"Idle",           ModeIdle,     false, false, false, false, false, S::Kept,      P::Kept,              false},
        ModeCase{"IdleZeroed",     ModeIdle,     true,  false, false, false, false, S::Kept,      P::Kept,              true},
        ModeCase{"Add",            ModeAdd,      false, false, false, true,  true,  S::WaveAdded, P::TransformOfSignal, false},
        // The addition clears Zeroed before the transform of the same pass.
        ModeCase{"AddZeroed",      ModeAdd,      true,  false, false, true,  true,  S::WaveAdded, P::TransformOfSignal, false},
        ModeCase{"Noise",          ModeNoise,    false, false, true,  true,  true,  S::Noised,    P::TransformOfSignal, false},
        ModeCase{"NoiseZeroed",    ModeNoise,    true,  false, true,  true,  true,  S::Noised,    P::CopyOfSignal,      true},
        // The edit redraws the chart and the middle band itself.
        ModeCase{"Edit",           ModeEdit,     false, false, false, true,  true,  S::Edited,    P::Edited,            false},
        ModeCase{"EditZeroed",     ModeEdit,     true,  false, false, false, false, S::Kept,      P::Kept,              true},
        // A new size redraws the document as it is: a spectrum set exactly keeps its bits.
        ModeCase{"Relayout",       ModeRelayout, false, true,  true,  true,  true,  S::Kept,      P::Kept,              false},
        ModeCase{"RelayoutZeroed", ModeRelayout, true,  true,  true,  true,  true,  S::Kept,      P::Kept,              true},
        // The document in place of the one shown, the same here: the middle band alone.
        ModeCase{"Replace",        ModeReplace,  false, false, false, true,  false, S::Kept,      P::Kept,              false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(PaintCycleOrder, ARestartClearsFirstThenDrawsTopMiddleAndChart) {
  FormState form;
  RecordingCanvas canvas;
  RunPaintPass(form, form, canvas, 513, 480, GeneratorControls{});
  std::vector<int> order;
  for (const Rect& r : Rectangles(canvas.Calls())) {
    for (const auto& [n, frame] : {std::pair{0, kClear}, {1, kTopBand}, {2, kMiddleBand}, {3, kChartBox}}) {
      if (std::tie(r.x1, r.y1, r.x2, r.y2) == std::tie(frame.x1, frame.y1, frame.x2, frame.y2)) order.push_back(n);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  const CanvasCall& clear = canvas.Calls().front();
  EXPECT_EQ(clear.pen, TColor::clBlack);
  EXPECT_EQ(clear.brush, TColor::clWhite);
  EXPECT_EQ(clear.brushStyle, TBrushStyle::bsSolid);
  EXPECT_EQ(clear.penWidth, 1);
  EXPECT_EQ(clear.fontName, "Arial");
  EXPECT_EQ(clear.fontSize, 8);
}

// A spectrum set exactly differs from the transform of its rebuilt signal in the last bits; a
// new size must not put the transform's rounding back (no undo step would record it).
TEST(PaintCycleOrder, ARelayoutKeepsTheSpectrumAndDrawsTheDocument) {
  FormState form;
  for (int i = 1; i <= 256; ++i) form.Signal[i] = std::cos(M_PI * 6 * (i - 1) / 128);
  form.Spectrum = form.Signal;
  RealFFT(form.Spectrum, 128, +1);
  form.Spectrum[7] = std::nextafter(form.Spectrum[7], 1.0);
  const Document given = form;
  form.Mode = ModeRelayout;
  RecordingCanvas canvas;
  RunPaintPass(form, form, canvas, 700, 520, GeneratorControls{});
  EXPECT_EQ(static_cast<const Document&>(form), given);
  RecordingCanvas redraw;
  RedrawDocument(given, redraw, 700, 520, GeneratorControls{});
  EXPECT_EQ(canvas.Calls(), redraw.Calls());
}

// The chart a pass draws, from the document and the canvas's text widths: bar heights, label
// texts and their places.
struct ChartCase {
  const char* name;
  bool zeroed;
  int labelWidth;                  // of "00.0" on the canvas
  int peakBarHeight;               // bar 5, harmonic 4, the signal's tallest
  std::vector<std::string> texts;  // the first labels
  std::vector<int> textX;
  friend void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }
};

class PaintCycleChartTest : public testing::TestWithParam<ChartCase> {};

TEST_P(PaintCycleChartTest, ShowsTheSpectrumOfTheDocument) {
  const ChartCase& c = GetParam();
  FormState form;
  for (int i = 1; i <= 256; ++i) form.Signal[i] = 10 + 0.01 * i + std::cos(M_PI * 4 * (i - 1) / 128);
  form.Zeroed = c.zeroed;
  form.Spectrum = form.Signal;
  if (!c.zeroed) RealFFT(form.Spectrum, 128, +1);
  form.Mode = ModeRelayout;  // everything redrawn from the document as it is
  RecordingCanvas canvas;
  canvas.SetTextWidthRule(
      [&c](std::string_view text) { return text == "00.0" ? c.labelWidth : 6 * static_cast<int>(text.size()); });
  RunPaintPass(form, form, canvas, 513, 480, GeneratorControls{});

  std::vector<Rect> bars;
  for (const Rect& r : Rectangles(canvas.Calls())) {
    if (r.brush == TColor::clYellow) bars.push_back(r);
  }
  ASSERT_EQ(bars.size(), 127u);
  EXPECT_EQ(445 - bars[5 - 2].y2, c.peakBarHeight);
  if (c.zeroed) {
    for (const Rect& bar : bars) EXPECT_EQ(bar.y2, 445);
  }
  std::vector<std::string> texts;
  std::vector<int> textX;
  for (const CanvasCall& call : canvas.CallsOf(CanvasOp::TextOut)) {
    if (call.y1 == 455 && texts.size() < c.texts.size()) {  // the labels' row, under the chart
      texts.push_back(call.text);
      textX.push_back(call.x1);
    }
  }
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(textX, c.textX);
}

INSTANTIATE_TEST_SUITE_P(Chart, PaintCycleChartTest,
                         testing::Values(
                             // Half width 9: labels under bars 2 and 12, centred on x = 71 and 101; 256 / 11 = 23.3.
                             ChartCase{"Labels18", false, 18, 147, {"256.0", "23.3"}, {62, 92}},
                             // Half width 11: under bars 2 and 14; 256 / 13 = 19.7.
                             ChartCase{"Labels22", false, 22, 147, {"256.0", "19.7"}, {60, 96}},
                             // Zeroed: no transform, every bar flat, the labels as usual.
                             ChartCase{"Zeroed", true, 18, 0, {"256.0", "23.3"}, {62, 92}}),
                         [](const auto& info) { return info.param.name; });

TEST(PaintCycleSizes, ABoxSmallerThanItsMarginsGoesOnWithNegativeFigures) {
  for (const auto& [width, height] : {std::pair{0, 0}, {100, 10}, {19, 59}, {121, 16}}) {
    FormState form;
    RecordingCanvas canvas;
    EXPECT_NO_THROW(RunPaintPass(form, form, canvas, width, height, GeneratorControls{})) << width << " x " << height;
    EXPECT_EQ(form.Mode, ModeIdle);
    EXPECT_FALSE(canvas.Calls().empty());
  }
}

}  // namespace
}  // namespace fourier
