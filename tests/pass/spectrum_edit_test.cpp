// Editing one harmonic by a click on the chart: the effect on Spectrum and Signal, and the
// drawing sequence, for a 513 x 480 paint box
// (bars 3 px wide from x = 64 + 3i, baseline 445, box top 272).

#include "pass/spectrum_edit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "platform/errors.hpp"
#include "plot/chart_scale.hpp"
#include "support/canvas_log.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {
namespace {

using testing_support::Rect;
using testing_support::RectOf;
using testing_support::Rectangles;

class SpectrumEditTest : public testing::Test {
 protected:
  // A signal of a constant and harmonics 1, 3 and 5 with amplitudes 3, 1 and 0.5; Spectrum
  // is its transform, as the last redraw left it.
  SpectrumEditTest() : ctx(form, canvas, GeneratorControls{}, LayOutBands(513, 480)) {
    for (int j = 0; j < 256; ++j) {
      form.Signal[j + 1] = 2 + 3 * std::sin(2 * M_PI * j / 256) + std::cos(2 * M_PI * 3 * j / 256) +
                           0.5 * std::cos(2 * M_PI * 5 * j / 256 + 1);
    }
    form.Spectrum = form.Signal;
    RealFFT(form.Spectrum, 128, +1);
  }

  static int BarLeft(int bar) { return 64 + 3 * bar; }

  void ClickAt(int x, int y) {
    form.ClickX = x;
    form.ClickY = y;
    before = form;
    EditSpectrum(ctx);
  }

  double Amplitude(const TSampleArray& spectrum, int harmonic) const {
    return std::hypot(spectrum[2 * harmonic + 1], spectrum[2 * harmonic + 2]);
  }

  // Signal must be the inverse transform of the edited Spectrum, scaled without offset to a
  // peak-to-peak range of 5.
  void ExpectSignalRebuiltFromSpectrum() const {
    TSampleArray rebuilt = form.Spectrum;
    RealFFT(rebuilt, 128, -1);
    double maximum = -1e30, minimum = 1e30;
    for (int j = 1; j <= 256; ++j) {
      maximum = std::max(maximum, form.Signal[j]);
      minimum = std::min(minimum, form.Signal[j]);
    }
    EXPECT_NEAR(maximum - minimum, 5.0, 1e-12);
    const double factor = form.Signal[1] / rebuilt[1];
    for (int j = 1; j <= 256; ++j) ASSERT_NEAR(form.Signal[j], factor * rebuilt[j], 1e-12) << j;
  }

  FormState form;
  FormState before;
  RecordingCanvas canvas;
  PaintContext ctx;
};

TEST_F(SpectrumEditTest, AClickAtTheTopOfABarKeepsItsAmplitudeAndPhase) {
  // Harmonic 1 is the peak: its bar is Round(420 * 0.35) = 147 px high.
  ClickAt(BarLeft(2) + 1, 445 - 147);
  const double ratioRe = form.Spectrum[3] / before.Spectrum[3];
  const double ratioIm = form.Spectrum[4] / before.Spectrum[4];
  EXPECT_NEAR(ratioRe, 1.0, 1e-12);  // the bar's exact height, so exactly the ratio 1
  EXPECT_DOUBLE_EQ(ratioRe, ratioIm);
  // The signal keeps its shape: the original, less its mean, scaled to peak-to-peak 5.
  ExpectSignalRebuiltFromSpectrum();
  EXPECT_EQ(form.Spectrum[1], before.Spectrum[1]);
}

TEST_F(SpectrumEditTest, TheRatioIsStoredAsADoubleBeforeItMultiplies) {
  // Harmonic 1 is the peak; a click 439 px above the baseline makes it 439 / 147 times taller.
  const double amplitude = HarmonicAmplitude(form.Spectrum, 1);
  const double scale = ScaleChart(amplitude, 420, false).AmplitudeScale;
  const long double extended = (445.0L - 6) / (static_cast<long double>(scale) * amplitude + 1e-30L);
  const double ratio = static_cast<double>(extended);
  ClickAt(BarLeft(2), 6);
  const auto product = [](long double r, double part) { return static_cast<double>(r * part); };
  // The case tells the two apart: the ratio kept in extended precision gives another last bit.
  ASSERT_NE(product(extended, before.Spectrum[4]), product(ratio, before.Spectrum[4]));
  EXPECT_EQ(form.Spectrum[3], product(ratio, before.Spectrum[3]));
  EXPECT_EQ(form.Spectrum[4], product(ratio, before.Spectrum[4]));
}

TEST_F(SpectrumEditTest, AClickOnTheBaselineRemovesTheHarmonic) {
  ClickAt(BarLeft(4), 445);  // harmonic 3
  EXPECT_EQ(form.Spectrum[7], 0.0);
  EXPECT_EQ(form.Spectrum[8], 0.0);
  ExpectSignalRebuiltFromSpectrum();
  TSampleArray check = form.Signal;
  RealFFT(check, 128, +1);
  EXPECT_LT(Amplitude(check, 3), 1e-12 * Amplitude(check, 1));             // gone from the rebuilt signal
  EXPECT_NEAR(Amplitude(check, 5) / Amplitude(check, 1), 0.5 / 3, 1e-12);  // the rest kept
}

TEST_F(SpectrumEditTest, AClickAboveTheBoxMakesTheHarmonicTheNewPeak) {
  ClickAt(BarLeft(6) + 2, 100);  // harmonic 5, 345 px above the baseline
  // At a sixth of the peak its bar was 147 / 6 = 24.5 px by the scale; now it is 345 px.
  EXPECT_NEAR(Amplitude(form.Spectrum, 5) / Amplitude(before.Spectrum, 5), 345 / (147.0 / 6), 1e-9);
  EXPECT_DOUBLE_EQ(ctx.PeakAmplitude, Amplitude(form.Spectrum, 5));  // the redrawn chart's peak
  const std::vector<Rect> rects = Rectangles(canvas.Calls());
  ASSERT_GE(rects.size(), 2u);
  EXPECT_EQ(rects[1].y2, 272);  // the provisional bar stops at the box's top
  ExpectSignalRebuiltFromSpectrum();
}

TEST_F(SpectrumEditTest, AZeroHarmonicStaysZero) {
  form.Spectrum[5] = 0;  // harmonic 2, exactly absent (the transform leaves rounding noise)
  form.Spectrum[6] = 0;
  ClickAt(BarLeft(3), 100);
  EXPECT_EQ(form.Spectrum[5], 0.0);
  EXPECT_EQ(form.Spectrum[6], 0.0);
  ExpectSignalRebuiltFromSpectrum();
}

TEST_F(SpectrumEditTest, EveryHarmonicZeroIsNoFailureAndStaysZero) {
  for (int e = 3; e <= 256; ++e) form.Spectrum[e] = 0;
  ClickAt(BarLeft(10), 300);
  for (int e = 3; e <= 256; ++e) ASSERT_EQ(form.Spectrum[e], 0.0) << e;
  EXPECT_EQ(ctx.AmplitudeScale, 0);
}

TEST_F(SpectrumEditTest, DrawsColumnProvisionalBarTheColumnAgainAndMiddleBandInThatOrder) {
  // Harmonic 3 set 45 px high, below harmonic 1's bar: the chart keeps its scale, and only the
  // clicked bar stands at another height.
  ClickAt(BarLeft(4) + 1, 400);
  const std::vector<Rect> rects = Rectangles(canvas.Calls());
  ASSERT_EQ(rects.size(), 2 + 4 + 1u);
  // Erase the column from the baseline to one row below the box's top, in white.
  EXPECT_EQ(rects[0], (Rect{76, 445, 79, 273, TColor::clWhite, TColor::clWhite}));
  // The provisional bar up to the click, red on yellow.
  EXPECT_EQ(rects[1], (Rect{76, 445, 79, 400, TColor::clRed, TColor::clYellow}));
  // The column as the whole chart draws it: the box's top and bottom edges, its ground, the bar.
  EXPECT_EQ(rects[2], (Rect{76, 272, 79, 273, TColor::clBlack, TColor::clBlack}));
  EXPECT_EQ(rects[3], (Rect{76, 444, 79, 445, TColor::clBlack, TColor::clBlack}));
  EXPECT_EQ(rects[4], (Rect{76, 273, 79, 444, TColor::clWhite, TColor::clWhite}));
  EXPECT_EQ(rects[5], (Rect{76, 445, 79, 400, TColor::clOlive, TColor::clYellow}));
  // Last, the middle band's frame with a white fill.
  EXPECT_EQ(rects.back(), (Rect{10, 104, 503, 252, TColor::clGray, TColor::clWhite}));
}

TEST_F(SpectrumEditTest, ABarSetAboveTheTallestRedrawsTheColumnsItsNewScaleMoves) {
  // Harmonic 3 the new tallest: the chart's new scale lowers harmonics 1 and 5 too; the bars of
  // amplitude 0 stay 0 high.
  ClickAt(BarLeft(4) + 1, 280);
  const std::vector<Rect> rects = Rectangles(canvas.Calls());
  ASSERT_GE(rects.size(), 4u);
  EXPECT_EQ(rects[1], (Rect{76, 445, 79, 280, TColor::clRed, TColor::clYellow}));
  // The clicked column whole, its bar now 0.35 x 420 px high, the tallest.
  EXPECT_NE(std::find(rects.begin(), rects.end(), Rect{76, 445, 79, 445 - 147, TColor::clOlive, TColor::clYellow}),
            rects.end());
  // The others only in the rows their bars left or reached, within the box.
  std::set<int> bars;
  for (std::size_t k = 2; k + 1 < rects.size(); ++k) {
    const Rect& r = rects[k];
    bars.insert((std::min(r.x1, r.x2) - 64) / 3);
    EXPECT_EQ(std::max(r.x1, r.x2) - std::min(r.x1, r.x2) <= 3, true);
    EXPECT_GE(std::min(r.y1, r.y2), 272);
    EXPECT_LE(std::max(r.y1, r.y2), 445);
  }
  EXPECT_EQ(bars, (std::set<int>{2, 4, 6}));
  EXPECT_EQ(rects.back(), (Rect{10, 104, 503, 252, TColor::clGray, TColor::clWhite}));
}

TEST_F(SpectrumEditTest, ABarUnderThePeriodCaptionRedrawsTheCaptionsArea) {
  // "okres [s]" stands 50 px left of the chart's right end, 451, 15 px above the baseline; its
  // glyphs blend with the bars under them, so there the bars' rows are drawn anew and the
  // caption over them, and nothing else of the chart. The caption 40 px wide, as in Arial 8 pt.
  canvas.SetTextWidthRule([](std::string_view text) { return 40 * static_cast<int>(text.size()) / 9; });
  ClickAt(BarLeft(120) + 1, 440);
  const std::vector<CanvasCall>& calls = canvas.Calls();
  std::vector<std::size_t> captions;
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].op == CanvasOp::TextOut) captions.push_back(k);
    if (calls[k].op == CanvasOp::Rectangle) {
      EXPECT_NE(RectOf(calls[k]), (Rect{67, 272, 454, 445, TColor::clBlack, TColor::clWhite})) << "the whole chart";
    }
  }
  ASSERT_FALSE(captions.empty());
  const CanvasCall& caption = calls[captions.front()];
  EXPECT_EQ(caption.text, "okres [s]");
  EXPECT_EQ(caption.x1, 401);
  EXPECT_EQ(caption.y1, 430);
  // Every rectangle of the chart before it lies in the clicked column or the caption's rows.
  for (std::size_t k = 2; k < captions.front(); ++k) {
    if (calls[k].op != CanvasOp::Rectangle) continue;
    const Rect r = RectOf(calls[k]);
    const bool inColumn = std::min(r.x1, r.x2) >= BarLeft(120) && std::max(r.x1, r.x2) <= BarLeft(120) + 3;
    const bool inCaptionRows = std::min(r.y1, r.y2) >= 445 - 18 && std::max(r.y1, r.y2) <= 445;
    EXPECT_TRUE(inColumn || inCaptionRows) << k;
  }
  EXPECT_EQ(Rectangles(calls).back(), (Rect{10, 104, 503, 252, TColor::clGray, TColor::clWhite}));
}

TEST_F(SpectrumEditTest, AClickBesideEveryBarChangesAndDrawsNothing) {
  ClickAt(69, 300);
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(form.Spectrum, before.Spectrum);
  EXPECT_EQ(form.Signal, before.Signal);
}

TEST_F(SpectrumEditTest, AnOverflowingEditRaisesAndLeavesTheData) {
  form.Spectrum[3] = 1e308;  // harmonic 1 at the edge of a double
  form.Spectrum[4] = 0;
  form.ClickX = BarLeft(2);
  form.ClickY = 1;  // 444 px: three times the bar
  before = form;
  EXPECT_THROW(EditSpectrum(ctx), EOverflow);
  EXPECT_EQ(form.Spectrum, before.Spectrum);
  EXPECT_EQ(form.Signal, before.Signal);
}

// A harmonic set (as the chart's keys set one) so small that the signal cannot be rebuilt from
// it: refused with its own error before anything is drawn, by whichever figure gives out
// first. Harmonic 1 alone at amplitude A rebuilds to A cos(pi j / 128), of range 2A. The chart's
// scale is 0.35 AreaHeight / A pixels per unit, the rescaling factor 5 / 2A; a double ends at
// 1.797e308.
struct TooSmallCase {
  const char* name;
  int height;           // of the paint box, 513 px wide; AreaHeight is 60 less
  double amplitude;     // of harmonic 1, phase 0
  const char* message;  // what the refusal says; none when the pass is carried out
  friend void PrintTo(const TooSmallCase& c, std::ostream* os) { *os << c.name; }
};

class HarmonicTooSmallTest : public testing::TestWithParam<TooSmallCase> {};

TEST_P(HarmonicTooSmallTest, IsRefusedByItsOwnErrorBeforeAnythingIsDrawn) {
  const TooSmallCase& c = GetParam();
  FormState form;
  form.Spectrum[3] = 1;
  form.Harmonic = 1;
  form.Re = c.amplitude;
  form.Im = 0;
  RecordingCanvas canvas;
  PaintContext ctx(form, canvas, GeneratorControls{}, LayOutBands(513, c.height));
  try {
    SetHarmonicPass(ctx);
    EXPECT_EQ(c.message, nullptr) << "carried out";
    EXPECT_EQ(form.Spectrum[3], c.amplitude);
  } catch (const EFourierError& failure) {
    ASSERT_NE(c.message, nullptr) << failure.what();
    EXPECT_STREQ(failure.what(), c.message);
    if (dynamic_cast<const EHarmonicTooSmall*>(&failure) != nullptr) {
      EXPECT_TRUE(canvas.Calls().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SetHarmonic, HarmonicTooSmallTest,
                         testing::Values(
                             // AreaHeight 420: the scale, 147 / A, gives out first, below A = 8.18e-307.
                             TooSmallCase{"ChartScaleGivesOut", 480, 7e-307, kHarmonicTooSmallText},
                             TooSmallCase{"ChartScaleStillFits", 480, 9e-307, nullptr},
                             // AreaHeight 1: the scale, 0.35 / A, fits down to A = 1.95e-309, but the factor
                             // 5 / 2A gives out below A = 1.39e-308.
                             TooSmallCase{"RescalingFactorGivesOut", 61, 1e-308, kHarmonicTooSmallText},
                             TooSmallCase{"RescalingFactorStillFits", 61, 2e-308, nullptr},
                             // Too large is an overflow, in the runtime's words: the inverse transform's sums of
                             // 1.7e308 do not fit.
                             TooSmallCase{"TooLargeIsAnOverflow", 480, 1.7e308, kOverflowText}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
