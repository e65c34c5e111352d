// The phase and decibel views through whole passes: what a click sets, what it keeps, and how
// the bars stand; the set-harmonic and redraw requests. On a 513 x 480 paint box (bars 3 px
// wide from x = 64 + 3i, box top 272, baseline 445, the phase view's middle line 358).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_cycle.hpp"
#include "plot/view_scales.hpp"
#include "state/state_printers.hpp"
#include "support/canvas_log.hpp"

namespace fourier {
namespace {

using testing_support::Rect;
using testing_support::Rectangles;

constexpr double kPi = std::numbers::pi;
const ChartGeometry kChart = ComputeChartGeometry(493, 420, 128);

double Degrees(const TSampleArray& spectrum, int h) { return HarmonicPhase(spectrum, h) * 180 / kPi; }

class ChartViewTest : public testing::Test {
 protected:
  // Harmonics 1, 3 and 5 with amplitudes 3, 1 and 0.5 on a constant; harmonic 2 exactly absent.
  ChartViewTest() {
    for (int j = 0; j < 256; ++j) {
      form.Signal[j + 1] = 2 + 3 * std::sin(2 * kPi * j / 256) + std::cos(2 * kPi * 3 * j / 256) +
                           0.5 * std::cos(2 * kPi * 5 * j / 256 + 1);
    }
    form.Spectrum = form.Signal;
    RealFFT(form.Spectrum, 128, +1);
    form.Spectrum[5] = 0;
    form.Spectrum[6] = 0;
  }

  void Run(PaintMode mode, ChartView view) {
    before = form;
    form.Mode = mode;
    RunPaintPass(form, before, canvas, 513, 480, GeneratorControls{}, view);
  }
  void Click(int bar, int y, ChartView view) {
    form.ClickX = 64 + 3 * bar + 1;
    form.ClickY = y;
    Run(ModeEdit, view);
  }

  // Signal is the inverse transform of Spectrum, scaled without offset to a range of 5.
  void ExpectSignalRebuilt() const {
    TSampleArray rebuilt = form.Spectrum;
    RealFFT(rebuilt, 128, -1);
    const double factor = form.Signal[1] / rebuilt[1];
    for (int j = 1; j <= 256; ++j) ASSERT_NEAR(form.Signal[j], factor * rebuilt[j], 1e-12) << j;
  }

  FormState form;
  Document before;
  RecordingCanvas canvas;
};

TEST_F(ChartViewTest, APhaseClickSetsThePhaseAndKeepsTheAmplitude) {
  const PhaseScale scale = ScalePhase(kChart);
  Click(4, scale.Middle.value() - 43, ChartView::Phase);  // harmonic 3, 43 px up: about 90 degrees
  EXPECT_NEAR(Degrees(form.Spectrum, 3), scale.PhaseAt(scale.Middle - 43), 1e-9);
  EXPECT_NEAR(Degrees(form.Spectrum, 3), 90, 180 / scale.HalfHeight);
  EXPECT_NEAR(HarmonicAmplitude(form.Spectrum, 3), HarmonicAmplitude(before.Spectrum, 3),
              1e-12 * HarmonicAmplitude(before.Spectrum, 3));
  for (int e = 1; e <= 512; ++e) {
    if (e != 7 && e != 8) {
      ASSERT_EQ(form.Spectrum[e], before.Spectrum[e]) << e;  // only harmonic 3
    }
  }
  ExpectSignalRebuilt();
}

TEST_F(ChartViewTest, APhaseClickOnAHarmonicWithoutAPhaseChangesNothing) {
  Click(3, 300, ChartView::Phase);  // harmonic 2, exactly absent
  EXPECT_EQ(static_cast<const Document&>(form), before);
}

TEST_F(ChartViewTest, ADecibelClickSetsTheLevelAndKeepsThePhase) {
  // Harmonic 1 is the peak (3 x 128); 98 px is -20 dB: a tenth of it.
  Click(4, 445 - 98, ChartView::Decibel);  // harmonic 3
  const double peak = HarmonicAmplitude(before.Spectrum, 1);
  const double perPixel = DecibelScale::kRange / (420 * 0.35);
  EXPECT_NEAR(20 * std::log10(HarmonicAmplitude(form.Spectrum, 3) / peak), -20, perPixel / 2);
  EXPECT_NEAR(Degrees(form.Spectrum, 3), Degrees(before.Spectrum, 3), 1e-9);
  ExpectSignalRebuilt();

  Click(6, 445, ChartView::Decibel);  // harmonic 5, on the baseline: removed
  EXPECT_EQ(HarmonicAmplitude(form.Spectrum, 5), 0.0);

  // Above the box, up in the bands, the level stops at the box's top: 173 px, +10.6 dB.
  Click(4, 5, ChartView::Decibel);
  const double top = (173 / (420 * 0.35) - 1) * DecibelScale::kRange;
  EXPECT_NEAR(20 * std::log10(HarmonicAmplitude(form.Spectrum, 3) / peak), top, 1e-9);
}

TEST_F(ChartViewTest, ThePhaseViewDrawsBarsFromTheMiddleLine) {
  Run(ModeRedraw, ChartView::Phase);
  const PhaseScale scale = ScalePhase(kChart);
  std::vector<Rect> bars;
  for (const Rect& r : Rectangles(canvas.Calls())) {
    if (r.brush == TColor::clYellow) bars.push_back(r);
  }
  ASSERT_EQ(bars.size(), 127u);
  // Harmonic 1 is a sine: -90 degrees, a bar down from the middle line.
  EXPECT_EQ(bars[0], (Rect{70, 358, 73, 358 - static_cast<int32_t>(scale.Offset(-90).value), TColor::clOlive,
                           TColor::clYellow}));
  EXPECT_GT(bars[0].y2, 358);
  EXPECT_EQ(bars[1].y1, bars[1].y2);  // harmonic 2 has no phase to show
  const auto texts = canvas.CallsOf(CanvasOp::TextOut);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const CanvasCall& c) { return c.text == "faza [\u00b0]"; }));
}

// After "Zeruj" Spectrum holds the signal of ones untransformed; the chart shows no harmonic in
// any view, as the readout reads none: every bar's rectangle stands 0 high on the view's zero
// line (the amplitude and decibel views' baseline 445, the phase view's middle line 358).
struct ZeroedCase {
  const char* name;
  ChartView view;
  int32_t zeroLine;
  friend void PrintTo(const ZeroedCase& c, std::ostream* os) { *os << c.name; }
};

class ZeroedChartTest : public ChartViewTest, public testing::WithParamInterface<ZeroedCase> {};

TEST_P(ZeroedChartTest, AfterZerujNoViewShowsAHarmonic) {
  form.Zeroed = true;
  for (const PaintMode mode : {ModeRestart, ModeRedraw, ModeRelayout}) {
    SCOPED_TRACE(testing::PrintToString(mode));
    canvas.Clear();
    Run(mode, GetParam().view);
    ASSERT_EQ(form.Spectrum, form.Signal);  // the ones, untransformed
    int bars = 0;
    for (const Rect& r : Rectangles(canvas.Calls())) {
      if (r.brush != TColor::clYellow) continue;
      ++bars;
      EXPECT_EQ(r.y1, GetParam().zeroLine) << "bar at x = " << r.x1;
      EXPECT_EQ(r.y2, GetParam().zeroLine) << "bar at x = " << r.x1;
    }
    EXPECT_EQ(bars, 127);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ZeroedChartTest,
                         testing::Values(ZeroedCase{"Amplitude", ChartView::Amplitude, 445},
                                         ZeroedCase{"Phase", ChartView::Phase, 358},
                                         ZeroedCase{"Decibel", ChartView::Decibel, 445}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ChartViewTest, ARedrawDrawsTheDocumentAndChangesNothing) {
  form.Spectrum[9] = 7;  // an edited spectrum, not the signal's transform
  Run(ModeRedraw, ChartView::Amplitude);
  EXPECT_EQ(static_cast<const Document&>(form), before);
  EXPECT_EQ(form.Mode, ModeIdle);
  RecordingCanvas fresh;
  RedrawDocument(before, fresh, 513, 480, GeneratorControls{}, ChartView::Amplitude);
  EXPECT_EQ(canvas.Calls(), fresh.Calls());
}

TEST_F(ChartViewTest, SettingAHarmonicRebuildsTheSignal) {
  form.Harmonic = 3;
  form.Re = 0;
  form.Im = -256;  // a sine of amplitude 2
  Run(ModeSetHarmonic, ChartView::Amplitude);
  EXPECT_EQ(form.Spectrum[7], 0.0);
  EXPECT_EQ(form.Spectrum[8], -256.0);
  ExpectSignalRebuilt();

  form.Harmonic = 128;  // beyond the chart: refused, nothing changes
  const Document kept = form;
  EXPECT_THROW(Run(ModeSetHarmonic, ChartView::Amplitude), ERangeError);
  EXPECT_EQ(static_cast<const Document&>(form), kept);
}

}  // namespace
}  // namespace fourier
