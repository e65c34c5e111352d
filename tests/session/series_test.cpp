// The spectrum built term by term: exact values, the classic series, the first terms kept, an
// empty spectrum, and edits that keep the signal's scale.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <tuple>

#include "dsp/exact_spectrum.hpp"
#include "dsp/fft.hpp"
#include "platform/errors.hpp"
#include "session/session_fixture.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The elements of the spectrum that differ bit for bit between two documents.
std::vector<int> ChangedElements(const Document& a, const Document& b) {
  std::vector<int> changed;
  for (int i = 1; i <= 256; ++i) {
    if (!SameBits(a.Spectrum[i], b.Spectrum[i])) changed.push_back(i);
  }
  return changed;
}

TEST_F(SessionTest, ATypedHarmonicIsReadBackAsTypedAndUndoneBitForBit) {
  BuildTheSquareWave();
  const Document before = Doc();
  const double first = HarmonicReadout(Doc(), 1).Amplitude;
  const double fifth = HarmonicReadout(Doc(), 5).Amplitude;
  session.SetHarmonicExactly(3, 0.5, 30);
  Readout r = HarmonicReadout(Doc(), 3);
  EXPECT_NEAR(r.Amplitude, 0.5, 1e-15);
  EXPECT_NEAR(r.PhaseDegrees, 30, 1e-12);
  // Every other harmonic of the signal is as it was.
  EXPECT_NEAR(HarmonicReadout(Doc(), 1).Amplitude, first, 1e-12);
  EXPECT_NEAR(HarmonicReadout(Doc(), 5).Amplitude, fifth, 1e-12);
  EXPECT_EQ(session.Steps().ToUndo().Name, (StepName{"ustawienie harmonicznej %1", 3}));
  const Document typed = Doc();
  session.Undo();
  EXPECT_EQ(Doc(), before);
  session.Redo();
  EXPECT_EQ(Doc(), typed);
  // What cannot be a harmonic's figures is refused and changes nothing.
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [h, amplitude, phase] : std::vector<std::tuple<int, double, double>>{
           {0, 1.0, 0.0}, {128, 1.0, 0.0}, {3, -1.0, 0.0}, {3, nan, 0.0}, {3, 1.0, inf}, {3, inf, 0.0}}) {
    EXPECT_THROW(session.SetHarmonicExactly(h, amplitude, phase), ERangeError) << h << " " << amplitude;
  }
  EXPECT_EQ(Doc(), typed);
}

// A typed spectrum is the source of its signal; the transform of that signal differs from it in
// the last bits. A new size shows the document, and undo and redo still give it back.
TEST_F(SessionTest, ANewSizeKeepsATypedSpectrumBitForBit) {
  Begin();
  session.ClearSpectrum();
  session.SetHarmonicExactly(3, 0.5, 30);
  const Document typed = Doc();
  session.Resize({700, 520});
  session.Rysuj();
  EXPECT_EQ(ChangedElements(Doc(), typed), std::vector<int>{});
  session.Undo();
  session.Redo();
  EXPECT_EQ(Doc(), typed);
  // Only harmonic 3 is a term: the others stayed exactly 0.
  session.KeepFirstTerms(1);
  EXPECT_EQ(Doc(), typed);
}

TEST_F(SessionTest, AHarmonicTooLargeToRebuildIsRefusedAndChangesNothing) {
  BuildTheSquareWave();
  const Document before = Doc();
  const int steps = session.Steps().Count();
  // 128 x 1e307 is past the largest double.
  EXPECT_THROW(session.SetHarmonicExactly(7, 1e307, 0), EFourierError);
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(session.Steps().Count(), steps);
}

// The coefficients of the classic series, worked out by hand from the formulas in
// dsp/fourier_series.hpp: amplitude and phase (degrees) of harmonic k of the built signal.
struct TermCase {
  const char* name;
  Series series;
  int k;
  double amplitude;
  double phase;  // -90: +sin, +90: -sin
};

class SeriesTest : public SessionTest, public testing::WithParamInterface<TermCase> {};

TEST_P(SeriesTest, TheBuiltSignalHoldsTheSeriesCoefficients) {
  Begin();
  session.BuildSeries(GetParam().series, 20);
  const Readout r = HarmonicReadout(Doc(), GetParam().k);
  EXPECT_NEAR(r.Amplitude, GetParam().amplitude, 1e-12);
  if (GetParam().amplitude > 0) {
    EXPECT_NEAR(r.PhaseDegrees, GetParam().phase, 1e-9);
  }
  // No mean, nothing beyond the series.
  EXPECT_NEAR(Doc().Spectrum[1], 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Terms, SeriesTest,
    testing::Values(TermCase{"Square1", Series::Square, 1, 4 / std::numbers::pi, -90},  // 1.2732
                    TermCase{"Square2", Series::Square, 2, 0, 0},
                    TermCase{"Square3", Series::Square, 3, 4 / (3 * std::numbers::pi), -90},  // 0.4244
                    TermCase{"Square39", Series::Square, 39, 4 / (39 * std::numbers::pi), -90},  // the 20th term
                    TermCase{"Square41", Series::Square, 41, 0, 0},  // the 21st: not built
                    TermCase{"Sawtooth1", Series::Sawtooth, 1, 2 / std::numbers::pi, -90},   // 0.6366
                    TermCase{"Sawtooth2", Series::Sawtooth, 2, 1 / std::numbers::pi, 90},    // -sin: 0.3183
                    TermCase{"Sawtooth20", Series::Sawtooth, 20, 1 / (10 * std::numbers::pi), 90},
                    TermCase{"Triangle1", Series::Triangle, 1, 8 / (std::numbers::pi * std::numbers::pi), -90},
                    TermCase{"Triangle3", Series::Triangle, 3, 8 / (9 * std::numbers::pi * std::numbers::pi), 90},
                    TermCase{"Triangle5", Series::Triangle, 5, 8 / (25 * std::numbers::pi * std::numbers::pi), -90}),
    [](const auto& info) { return info.param.name; });

TEST_F(SessionTest, TheSquareWavesPartialSumOvershootsAsGibbsSaid) {
  Begin();
  session.BuildSeries(Series::Square, 20);
  double peak = 0;
  for (int i = 1; i <= 256; ++i) peak = std::max(peak, Doc().Signal[i]);
  // The partial sums of a unit square wave overshoot by about 9 % of the jump of 2: 1.179.
  EXPECT_NEAR(peak, 1.179, 0.01);
  EXPECT_EQ(session.Steps().ToUndo().Name, (StepName{"szereg fali prostokątnej (%1)", 20}));
}

TEST_F(SessionTest, KeepingTheFirstTermsDropsEveryLaterHarmonic) {
  Begin();
  session.BuildSeries(Series::Square, 10);
  const Document ten = Doc();
  session.KeepFirstTerms(3);
  for (int h = 1; h <= 127; ++h) {
    const bool kept = h == 1 || h == 3 || h == 5;
    if (kept) {
      EXPECT_EQ(Doc().Spectrum[2 * h + 1], ten.Spectrum[2 * h + 1]) << "harmonic " << h;
      EXPECT_EQ(Doc().Spectrum[2 * h + 2], ten.Spectrum[2 * h + 2]) << "harmonic " << h;
    } else {
      EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, h), 0) << "harmonic " << h;
    }
  }
  EXPECT_TRUE(SignalIsRebuiltFrom(Doc()));
}

TEST_F(SessionTest, AClearedSpectrumIsEmptyAndTakesTypedHarmonics) {
  BuildTheSquareWave();
  session.ClearSpectrum();
  EXPECT_FALSE(Doc().Zeroed);
  for (int i = 1; i <= 256; ++i) ASSERT_EQ(Doc().Signal[i], 0.0) << i;
  EXPECT_EQ(std::string(session.Steps().ToUndo().Name.Source), "wyczyszczenie widma");
  // Unlike "&Zeruj", the empty spectrum is built on.
  session.SetHarmonicExactly(2, 1.0, 0);
  EXPECT_NEAR(Doc().Signal[1], 1.0, 1e-15);  // cos(0)
  EXPECT_NEAR(Doc().Signal[65], -1.0, 1e-15);  // sample j = 64: cos(2 pi 2 64 / 256) = cos(pi)
}

// With the signal's scale kept, an edit changes exactly the edited harmonic's two elements of
// the spectrum, every other bit stays, and the signal is rebuilt from it exactly.
struct KeptEdit {
  const char* name;
  ChartView view;
  std::function<void(SessionTest&)> act;
  int h;
};

class KeepScaleTest : public SessionTest, public testing::WithParamInterface<KeptEdit> {};

TEST_P(KeepScaleTest, AnEditChangesOnlyItsHarmonic) {
  BuildTheSquareWave();
  session.SetView(GetParam().view);
  session.SetNormalize(false);
  const Document before = Doc();
  GetParam().act(*this);
  const int h = GetParam().h;
  EXPECT_EQ(ChangedElements(before, Doc()), (std::vector<int>{2 * h + 1, 2 * h + 2}));
  EXPECT_TRUE(SignalIsRebuiltFrom(Doc()));
  // A second edit still leaves every other harmonic bit for bit.
  const Document once = Doc();
  GetParam().act(*this);
  for (int i : ChangedElements(once, Doc())) EXPECT_TRUE(i == 2 * h + 1 || i == 2 * h + 2) << "element " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, KeepScaleTest,
    testing::Values(KeptEdit{"Click", ChartView::Amplitude,
                             [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(3, 20)); }, 3},
                    KeptEdit{"ClickInDecibels", ChartView::Decibel,
                             [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(5, 60)); }, 5},
                    KeptEdit{"KeyDown", ChartView::Amplitude,
                             [](SessionTest& t) {
                               t.session.KlawiszWykresu(ChartKey::Home);
                               t.session.KlawiszWykresu(ChartKey::Down);
                             },
                             1},
                    KeptEdit{"KeyUpInPhase", ChartView::Phase,
                             [](SessionTest& t) {
                               t.session.KlawiszWykresu(ChartKey::Home);
                               t.session.KlawiszWykresu(ChartKey::Up);
                             },
                             1}),
    [](const auto& info) { return info.param.name; });

TEST_F(SessionTest, KeepingTheScaleAKeyDownLowersTheReadoutByOneDecibel) {
  BuildTheSquareWave();
  Click(OnHarmonic(3, 20));  // a rescaling edit first: the spectrum holds it unscaled
  session.SetNormalize(false);
  session.SetChartFocus(true);
  const double first = HarmonicReadout(Doc(), 1).Amplitude;
  const double fifth = HarmonicReadout(Doc(), 5).Amplitude;
  session.KlawiszWykresu(ChartKey::Home);
  session.KlawiszWykresu(ChartKey::Down);
  EXPECT_NEAR(HarmonicReadout(Doc(), 1).Amplitude, first * std::pow(10.0, -1 / 20.0), 1e-12);
  EXPECT_NEAR(HarmonicReadout(Doc(), 5).Amplitude, fifth, 1e-12);
  // The readout says which way edits go now.
  EXPECT_EQ(session.PointedReadout().Index, 1);
  EXPECT_TRUE(session.PointedReadout().ScaleKept);
}

}  // namespace
}  // namespace fourier
