// A move's columns are edited without rebuilding the signal at each, the signal rebuilt once
// where it is read; here the moves whose edits that could get wrong, each against its clicks
// one by one: the tallest bar crossed (the chart's scale changes mid-move), a refusal at the
// first, a middle and the last column, harmonics too large or too small for the shortcut's
// proof (the click then runs in full), moves after noise and after every waveform that start
// with a press editing nothing and end with a click editing nothing, the decibel and phase
// views, normalising on and off; and a guided lesson moved on by the clicks within a move.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/drag_oracle.hpp"
#include "app/picture_view.hpp"
#include "dsp/exact_spectrum.hpp"
#include "dsp/fft.hpp"
#include "dsp/signal_range.hpp"
#include "session/lesson.hpp"

namespace fourier {
namespace {

using testing_support::ClickOneByOne;
using testing_support::ExpectSameDocument;
using testing_support::OnHarmonic;
using testing_support::PictureSession;
using testing_support::Size;
using testing_support::SizeName;
using testing_support::ViewName;

// A document of the given harmonics (real parts, in the spectrum's units), its signal as an
// edit leaves it: brought to a range of 5, or rebuilt exactly while the scale is kept.
Document OfHarmonics(const std::vector<std::pair<int, double>>& harmonics, bool normalise) {
  Document document;
  for (const auto& [h, part] : harmonics) document.Spectrum[2 * h + 1] = part;
  if (!normalise) {
    RebuildSignalExactly(document);
    return document;
  }
  document.Signal = document.Spectrum;
  RealFFT(document.Signal, 128, -1);
  RescaleToPeakToPeak(document.Signal, 256, 5.0L);
  return document;
}

// Harmonics 3 to 30 at 1 and harmonic 12, the tallest, at 3.
std::vector<std::pair<int, double>> TallestAtTwelve() {
  std::vector<std::pair<int, double>> harmonics;
  for (int h = 3; h <= 30; ++h) harmonics.push_back({h, h == 12 ? 3.0 : 1.0});
  return harmonics;
}

using Setup = std::function<void(Session&, bool normalise)>;

Setup Opened(std::vector<std::pair<int, double>> harmonics) {
  return [harmonics](Session& s, bool normalise) {
    s.Otworz(OfHarmonics(harmonics, normalise), s.Generator(), ChartView::Amplitude);
  };
}

Setup Added(void (*choose)(GeneratorControls&)) {
  return [choose](Session& s, bool) {
    GeneratorControls controls = s.Generator();
    controls.Sine = false;
    choose(controls);
    s.RysujSinus(controls);
    s.Dodaj();
  };
}

struct Case {
  std::string name;
  Setup setup;
  ChartView view;
  bool normalise;
  // The move: from harmonic fromH at fromAt of the chart's height to toH at toAt.
  int fromH;
  double fromAt;
  int toH;
  double toAt;
  int refusedAt;  // the move's click that is refused, -1 for none
  Size size = {513, 480};
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return c.name + ViewName(c.view) + (c.normalise ? "Normalised" : "KeptScale") + SizeName(c.size);
}

class DragColumnsTest : public testing::TestWithParam<Case> {};

TEST_P(DragColumnsTest, LeavesWhatItsClicksLeaveAndUndoesAsOneStep) {
  const Case& c = GetParam();
  const auto from = OnHarmonic(c.size, c.fromH, c.fromAt);
  const auto to = OnHarmonic(c.size, c.toH, c.toAt);
  PictureSession dragged(c.size.width, c.size.height);
  PictureSession clicked(c.size.width, c.size.height);
  for (PictureSession* s : {&dragged, &clicked}) {
    s->session.SetNormalize(c.normalise);
    c.setup(s->session, c.normalise);
    s->session.SetView(c.view);
  }
  const Document start = dragged.session.State();
  const int steps = dragged.session.Steps().Count();

  dragged.session.PunktU(from.first, from.second);
  int reports = 0;
  try {
    dragged.session.Przeciagnij(to.first, to.second);
  } catch (const EFourierError&) {
    ++reports;
  }
  dragged.session.Pusc();
  ASSERT_EQ(ClickOneByOne(clicked.session, c.size, from, to), c.refusedAt);
  EXPECT_EQ(reports, c.refusedAt >= 0 ? 1 : 0);

  ExpectSameDocument(dragged.session.State(), clicked.session.State());
  EXPECT_TRUE(dragged.view.picture == clicked.view.picture) << "the pictures differ";
  ASSERT_EQ(dragged.session.Steps().Count(), steps + 1);
  EXPECT_EQ(dragged.session.Steps().ToUndo().After, static_cast<const Document&>(dragged.session.State()));
  dragged.session.Undo();
  ExpectSameDocument(dragged.session.State(), start);
}

// Along the baseline every column entered loses its harmonic. Harmonics 1 and `kept` at 1 and
// harmonic 60, beyond the move, at 1e-309: the press removes 1, and the click that removes
// `kept` leaves 60 alone, too small for any chart's scale, and is refused (the move from 1 to
// 12 clicks 2 to 12). The signal's mean (element 1, "harmonic 0"), which the chart does not
// show, keeps the spectrum's largest part at 1 or leaves it at 1e-309.
Setup KeptAndATinyOne(int kept, double mean) { return Opened({{0, mean}, {1, 1.0}, {kept, 1.0}, {60, 1e-309}}); }

// A press left of the bars (in "harmonic 0's" column) edits nothing, and a move from there
// to harmonic 2's column below the baseline clicks harmonic 1 and then 2 below, which edits
// nothing: the click drawn is the first, from the document the setup left, with its signal
// as it was (not one rebuilt from its spectrum).
constexpr double kBelow = -0.05;

INSTANTIATE_TEST_SUITE_P(
    Moves, DragColumnsTest,
    testing::Values(
        // Down across the tallest bar: the chart scales to the next tallest from there on.
        Case{"DownAcrossTheTallest", Opened(TallestAtTwelve()), ChartView::Amplitude, true, 2, 0.2, 25, 0.2, -1},
        Case{"DownAcrossTheTallest", Opened(TallestAtTwelve()), ChartView::Amplitude, false, 2, 0.2, 25, 0.2, -1},
        Case{"DownAcrossTheTallest", Opened(TallestAtTwelve()), ChartView::Decibel, true, 2, 0.2, 25, 0.2, -1},
        Case{"DownAcrossTheTallest", Opened(TallestAtTwelve()), ChartView::Phase, false, 2, 0.2, 25, 0.9, -1},
        // Up above the tallest: each column becomes the new tallest.
        Case{"UpAboveTheTallest", Opened(TallestAtTwelve()), ChartView::Amplitude, true, 2, 0.1, 20, 1.5, -1},
        Case{"UpAboveTheTallest", Opened(TallestAtTwelve()), ChartView::Decibel, false, 2, 0.1, 20, 1.5, -1},
        Case{"UpAboveTheTallest",
             Opened(TallestAtTwelve()),
             ChartView::Amplitude,
             true,
             2,
             0.1,
             20,
             1.5,
             -1,
             {1920, 1080}},
        // A refusal at the first, a middle and the last of the move's eleven clicks.
        Case{"RefusedFirst", KeptAndATinyOne(2, 1.0), ChartView::Amplitude, true, 1, 0, 12, 0, 0},
        Case{"RefusedFirst", KeptAndATinyOne(2, 0.0), ChartView::Amplitude, false, 1, 0, 12, 0, 0},
        Case{"RefusedInTheMiddle", KeptAndATinyOne(7, 1.0), ChartView::Amplitude, true, 1, 0, 12, 0, 5},
        Case{"RefusedInTheMiddle", KeptAndATinyOne(7, 1.0), ChartView::Decibel, false, 1, 0, 12, 0, 5},
        Case{"RefusedInTheMiddleWithoutMean", KeptAndATinyOne(7, 0.0), ChartView::Amplitude, true, 1, 0, 12, 0, 5},
        Case{"RefusedLast", KeptAndATinyOne(12, 0.0), ChartView::Amplitude, true, 1, 0, 12, 0, 10},
        Case{"RefusedLast", KeptAndATinyOne(12, 1.0), ChartView::Amplitude, false, 1, 0, 12, 0, 10},
        // Every part below 1e-250, or one above 1e290: each click's rebuild in full.
        Case{"AllTiny", Opened({{3, 1e-260}, {9, 3e-260}, {14, 2e-260}}), ChartView::Amplitude, true, 2, 0.2, 20, 0.6,
             -1},
        Case{"AllTiny", Opened({{3, 1e-260}, {9, 3e-260}, {14, 2e-260}}), ChartView::Decibel, false, 2, 0.2, 20, 0.6,
             -1},
        Case{"Huge", Opened({{5, 1e306}, {8, 1e305}}), ChartView::Amplitude, true, 4, 0.1, 9, 0.9, -1},
        Case{"Huge", Opened({{5, 1e306}, {8, 1e305}}), ChartView::Amplitude, false, 4, 0.1, 9, 0.9, -1},
        // Harmonic 9 left alone at 5e-306 fits the chart's scale, but kept at its scale the
        // signal spans too little for the middle band's pixels per unit (refused at the move's
        // first click, on 2); brought to a range of 5 it plots.
        Case{"TooLittleToPlot", Opened({{1, 1.0}, {2, 1.0}, {9, 5e-306}}), ChartView::Amplitude, false, 1, 0, 5, 0, 0},
        Case{"TooLittleToPlot", Opened({{1, 1.0}, {2, 1.0}, {9, 5e-306}}), ChartView::Amplitude, true, 1, 0, 5, 0, -1},
        // Raised past what the inverse transform can hold. Harmonics 5 and 6 at 8e307, their
        // sum in the samples where they meet in phase 1.6e308; the chart's top is 1.18 times
        // the tallest bar: the click on 6 raises it to 9.4e307 (sum 1.74e308), the one on 5 to
        // 1.1e308, which fits a double, but their sum does not: the rebuild after the move's
        // third click (7, 6, 5, 4, 3) overflows, and the clicks after it are never made.
        Case{"HugeOverflowing", Opened({{5, 8e307}, {6, 8e307}}), ChartView::Amplitude, true, 8, 1.0, 3, 1.0, 2},
        Case{"HugeOverflowing", Opened({{5, 8e307}, {6, 8e307}}), ChartView::Amplitude, false, 8, 1.0, 3, 1.0, 2},
        // The signal the setup left, kept for the click that is drawn.
        Case{"AfterNoise", [](Session& s, bool) { s.Dodaj_szum(); }, ChartView::Amplitude, true, 0, 0.3, 2, kBelow, -1},
        Case{"AfterNoise", [](Session& s, bool) { s.Dodaj_szum(); }, ChartView::Phase, false, 5, 0.3, 60, 0.8, -1},
        Case{"AfterSine", Added([](GeneratorControls& g) { g.Sine = true; }), ChartView::Amplitude, true, 0, 0.3, 2,
             kBelow, -1},
        Case{"AfterSquare", Added([](GeneratorControls& g) { g.Square = true; }), ChartView::Amplitude, false, 0, 0.3,
             2, kBelow, -1},
        Case{"AfterImpulses", Added([](GeneratorControls& g) { g.Impulses = true; }), ChartView::Decibel, true, 0, 0.3,
             2, kBelow, -1},
        Case{"AfterSawtooth", Added([](GeneratorControls& g) { g.Sawtooth = true; }), ChartView::Amplitude, true, 0,
             0.3, 2, kBelow, -1},
        Case{"AfterTriangle", Added([](GeneratorControls& g) { g.Triangle = true; }), ChartView::Amplitude, false, 0,
             0.3, 2, kBelow, -1},
        Case{"AfterTriangleAcross", Added([](GeneratorControls& g) { g.Triangle = true; }), ChartView::Amplitude, true,
             1, 0.3, 126, 0.1, -1}),
    CaseName);

// A guided lesson moved on by the clicks within one move, as by the same clicks one by one:
// its steps wait for harmonic 3 gone while 5 is there, then 5 gone while 7 is there, then 7
// gone while 9 is there, and a move along the baseline removes them all, 9 too. Only the
// documents between the clicks meet the steps' conditions; the one the move leaves meets none.
TEST(DragColumnsLessonTest, MovesOnAsTheClicksOneByOne) {
  const Size size{513, 480};
  Lesson lesson;
  lesson.Title = "Nieparzyste";
  for (const int h : {3, 5, 7}) {
    LessonStep step;
    step.Text = "Usuń harmoniczną.";
    step.Until.Absent = {h};
    step.Until.Present = {h + 2};
    lesson.Steps.push_back(step);
  }
  lesson.Steps.push_back(LessonStep{"Koniec.", "", {}});
  const auto from = OnHarmonic(size, 2, 0);
  const auto to = OnHarmonic(size, 9, 0);
  PictureSession dragged(size.width, size.height);
  PictureSession clicked(size.width, size.height);
  for (PictureSession* s : {&dragged, &clicked}) {
    s->session.Otworz(OfHarmonics({{1, 1.0}, {3, 1.0}, {5, 1.0}, {7, 1.0}, {9, 1.0}}, true), s->session.Generator(),
                      ChartView::Amplitude);
    s->session.StartLesson(lesson);
  }
  dragged.session.PunktU(from.first, from.second);
  dragged.session.Przeciagnij(to.first, to.second);
  dragged.session.Pusc();
  ASSERT_EQ(ClickOneByOne(clicked.session, size, from, to), -1);

  EXPECT_EQ(clicked.session.LessonStep(), 3) << "the clicks one by one move it on thrice";
  EXPECT_EQ(dragged.session.LessonStep(), clicked.session.LessonStep());
  ExpectSameDocument(dragged.session.State(), clicked.session.State());
  EXPECT_TRUE(dragged.view.picture == clicked.view.picture) << "the pictures differ";
}

}  // namespace
}  // namespace fourier
