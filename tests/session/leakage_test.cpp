// Leakage made visible and window functions: the unfinished period shaded where the drawing
// cuts the waveform, the word in the status line, a windowed chart, and edits refused while it
// is shown.

#include <gtest/gtest.h>

#include <cmath>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_context.hpp"
#include "pass/pass_steps.hpp"
#include "session/session_fixture.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

struct LeakCase {
  int position;
  bool snap;
  bool leaks;
  int lastWholeSample;  // the sample where the last whole period ends: floor(256 / P) P
};

class LeakageTest : public SessionTest, public testing::WithParamInterface<LeakCase> {};

TEST_P(LeakageTest, AnUnfinishedPeriodIsShadedFromWhereTheCurveEndsItsLastPeriod) {
  Begin();
  session.Zeruj();
  const GeneratorControls sine{.Position = GetParam().position, .SnapPeriod = GetParam().snap};
  session.RysujSinus(sine);
  view.Forget();
  session.Dodaj();
  EXPECT_EQ(session.Leaks(), GetParam().leaks);
  EXPECT_EQ(session.Overlay().Unfinished.has_value(), GetParam().leaks);
  EXPECT_EQ(session.StatusReadout().What == Readout::Kind::Leakage, GetParam().leaks);
  if (!GetParam().leaks) return;
  EXPECT_EQ(session.StatusReadout().Period, PeriodOf(sine));
  // The shade starts at the column where the sine's curve, drawn by a redraw, reaches its last
  // whole period's end.
  RecordingCanvas canvas;
  RedrawDocument(Doc(), canvas, kBox.Width, kBox.Height, sine);
  const PixelRect top = LayOutBands(kBox.Width, kBox.Height).TopBand();
  std::vector<int> xs;  // the top band's curve, sample by sample
  for (const CanvasCall& c : canvas.Calls()) {
    if ((c.op == CanvasOp::MoveTo || c.op == CanvasOp::LineTo) && c.pen == TColor::clRed && c.y1 > top.Top.value() &&
        c.y1 < top.Bottom.value()) {
      xs.push_back(c.x1);
    }
  }
  ASSERT_EQ(xs.size(), 256u);
  EXPECT_EQ(session.Overlay().Unfinished->Left, xs[GetParam().lastWholeSample - 1]);
  EXPECT_EQ(session.Overlay().Unfinished->Right, top.Right.value() - 1);
  // Reset, nothing added: nothing leaks.
  session.Zeruj();
  EXPECT_FALSE(session.Overlay().Unfinished.has_value());
}

// Periods: 67 (position 50) leaves 256 - 3 x 67 = 55 samples; 19.75 (25) leaves 256 - 12 x
// 19.75 = 19; 4, 64 (50 snapped) and 256 divide 256.
INSTANTIATE_TEST_SUITE_P(Periods, LeakageTest,
                         testing::Values(LeakCase{50, false, true, 201}, LeakCase{25, false, true, 237},
                                         LeakCase{0, false, false, 0}, LeakCase{50, true, false, 0},
                                         LeakCase{100, false, false, 0}),
                         [](const auto& info) {
                           return "position" + std::to_string(info.param.position) + (info.param.snap ? "snapped" : "");
                         });

// The share of a spectrum's energy (harmonics 1..127) in its three bars nearest a frequency.
double NearShare(const TSampleArray& spectrum, double cycles) {
  double near = 0, all = 0;
  for (int h = 1; h <= 127; ++h) {
    const double e = std::pow(HarmonicAmplitude(spectrum, h), 2);
    all += e;
    if (std::abs(h - cycles) < 1.5) near += e;
  }
  return near / all;
}

TEST_F(SessionTest, AHannWindowGathersALeakingSinesEnergyIntoItsNearestBars) {
  Begin();
  session.Zeruj();
  session.Dodaj();  // a sine of period 67: 3.82 cycles in the record
  FormState form = session.State();
  RecordingCanvas canvas;
  PaintContext rectangular{form, canvas, kSine, LayOutBands(kBox.Width, kBox.Height)};
  PaintContext hann{form, canvas, kSine, LayOutBands(kBox.Width, kBox.Height), ChartView::Amplitude,
                    WindowFunction::Hann};
  const double cycles = 256.0 / 67;
  const double plain = NearShare(ChartSpectrum(rectangular), cycles);
  const double windowed = NearShare(ChartSpectrum(hann), cycles);
  // Hann leaves less than a tenth of what leaks without it outside those three bars.
  EXPECT_LT(1 - windowed, (1 - plain) / 10) << plain << " " << windowed;
}

TEST_F(SessionTest, AWindowedChartIsForLookingAndTheRectangularOneComesBackAsItWas) {
  BuildTheSquareWave();
  const Document square = Doc();
  const int steps = session.Steps().Count();
  session.SetWindow(WindowFunction::Blackman);
  EXPECT_EQ(Doc(), square);  // the document is the signal's; only the chart looks through the window
  EXPECT_EQ(session.Overlay().WindowShape.size(), 256u);

  // Every edit is refused, with its word in the status line, and changes nothing.
  Click(OnHarmonic(3));
  EXPECT_EQ(session.StatusReadout().What, Readout::Kind::EditNeedsRectangularWindow);
  session.KlawiszWykresu(ChartKey::Home);
  session.KlawiszWykresu(ChartKey::Delete);
  session.SetHarmonicExactly(5, 1.0, 0);
  session.BuildSeries(Series::Sawtooth, 3);
  session.ClearSpectrum();
  EXPECT_EQ(Doc(), square);
  EXPECT_EQ(session.Steps().Count(), steps);
  EXPECT_EQ(session.StatusReadout().What, Readout::Kind::EditNeedsRectangularWindow);

  view.Forget();
  session.SetWindow(WindowFunction::Rectangular);
  EXPECT_TRUE(session.Overlay().WindowShape.empty());
  EXPECT_EQ(view.PassCalls(0), Redrawn(square, kSquare256));
  Click(OnHarmonic(3));
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), 0);
}

}  // namespace
}  // namespace fourier
