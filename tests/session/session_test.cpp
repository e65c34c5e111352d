// The lesson driven without a toolkit: the session's calls as a front end makes them, a
// recording canvas under every pass. On a 513 x 480 paint box: bars 3 px wide from x = 64 + 3i,
// baseline 445, tallest bar 147 px.

#include "session/session.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <new>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/errors.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"
#include "session/session_fixture.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

TEST_F(SessionTest, TheLessonRemovesTheSquareWavesThirdAndFifthHarmonics) {
  BuildTheSquareWave();
  const Document square = Doc();
  // The square wave of period 256 has odd harmonics only, falling as 1/k.
  EXPECT_NEAR(HarmonicAmplitude(square.Spectrum, 3) / HarmonicAmplitude(square.Spectrum, 1), 1.0 / 3, 0.01);
  EXPECT_LT(HarmonicAmplitude(square.Spectrum, 2), 1e-9);

  Click(OnHarmonic(3));
  Click(OnHarmonic(5));
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), 0);
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 5), 0);
  // The spectrum keeps every other harmonic bit for bit; the signal is rebuilt from it and
  // brought to a peak-to-peak range of 5.
  for (int i = 1; i <= 256; ++i) {
    if (i == 7 || i == 8 || i == 11 || i == 12) continue;  // harmonics 3 and 5
    ASSERT_EQ(Doc().Spectrum[i], square.Spectrum[i]) << "element " << i;
  }
  // The signal is the inverse transform of the spectrum, scaled to a peak-to-peak range of 5.
  TSampleArray rebuilt = Doc().Spectrum;
  RealFFT(rebuilt, 128, -1);
  double low = Doc().Signal[1], high = Doc().Signal[1], rebuiltLow = rebuilt[1], rebuiltHigh = rebuilt[1];
  for (int i = 1; i <= 256; ++i) {
    low = std::min(low, Doc().Signal[i]);
    high = std::max(high, Doc().Signal[i]);
    rebuiltLow = std::min(rebuiltLow, rebuilt[i]);
    rebuiltHigh = std::max(rebuiltHigh, rebuilt[i]);
  }
  EXPECT_NEAR(high - low, 5.0, 1e-12);
  const double scale = (high - low) / (rebuiltHigh - rebuiltLow);
  for (int i = 1; i <= 256; ++i) ASSERT_NEAR(Doc().Signal[i], scale * rebuilt[i], 1e-12) << "sample " << i;

  ASSERT_EQ(session.Steps().Count(), 4);  // the generator is no step
  EXPECT_EQ(std::string(session.Steps().Step(0).Name.Source), "zerowanie");
  EXPECT_EQ(std::string(session.Steps().Step(1).Name.Source), "dodanie fali prostokątnej");
  EXPECT_EQ(session.Steps().Step(3).Name, (StepName{"zmianę harmonicznej %1", 5}));
  EXPECT_EQ(session.State().Mode, ModeIdle);
}

// Each kind of action is one step: undo puts back the document before it bit for bit and
// draws it, redo the document after it, each in one pass (over the picture of the document
// they replace: tests/app/partial_redraw_test.cpp compares those pictures with whole redraws).
struct StepCase {
  const char* name;
  ChartView view;
  std::function<void(SessionTest&)> act;
  StepName expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class UndoTest : public SessionTest, public testing::WithParamInterface<StepCase> {};

TEST_P(UndoTest, UndoAndRedoGiveBackTheDocumentsBitForBit) {
  BuildTheSquareWave();
  session.SetView(GetParam().view);
  const Document before = Doc();
  const int steps = session.Steps().Count();

  GetParam().act(*this);
  const Document after = Doc();
  ASSERT_NE(after, before);
  ASSERT_EQ(session.Steps().Count(), steps + 1);
  EXPECT_EQ(session.Steps().ToUndo().Name, GetParam().expected);

  view.Forget();
  const int historyChanges = view.historyChanges;
  session.Undo();
  EXPECT_EQ(Doc(), before);
  ASSERT_EQ(view.passStarts.size(), 1u);
  EXPECT_FALSE(view.PassCalls(0).empty());
  EXPECT_TRUE(session.Steps().CanRedo());
  session.Redo();
  EXPECT_EQ(Doc(), after);
  ASSERT_EQ(view.passStarts.size(), 2u);
  EXPECT_FALSE(view.PassCalls(1).empty());
  EXPECT_EQ(view.historyChanges, historyChanges + 2);
}

const StepName kHarmonic3{"zmianę harmonicznej %1", 3};

INSTANTIATE_TEST_SUITE_P(
    Actions, UndoTest,
    testing::Values(
        StepCase{"Zeruj", ChartView::Amplitude, [](SessionTest& t) { t.session.Zeruj(); }, {"zerowanie"}},
        StepCase{"DodajSquare", ChartView::Amplitude, [](SessionTest& t) { t.session.Dodaj(); },
                 {"dodanie fali prostokątnej"}},
        StepCase{"DodajSzum", ChartView::Amplitude, [](SessionTest& t) { t.session.Dodaj_szum(); }, {"dodanie szumu"}},
        StepCase{"Click", ChartView::Amplitude, [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(3, 20)); },
                 kHarmonic3},
        StepCase{"ClickInPhaseView", ChartView::Phase,
                 [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(3, 20)); }, kHarmonic3},
        StepCase{"ClickInDecibelView", ChartView::Decibel,
                 [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(3, 20)); }, kHarmonic3},
        StepCase{"Drag", ChartView::Amplitude,
                 [](SessionTest& t) {
                   const auto [x, y] = SessionTest::OnHarmonic(3);
                   t.session.PunktU(x, y);
                   t.session.Przeciagnij(SessionTest::OnHarmonic(40).first, y);
                   t.session.Pusc();
                 },
                 {"przeciągnięcie po widmie"}},
        StepCase{"KeyUp", ChartView::Amplitude,
                 [](SessionTest& t) {
                   t.session.KlawiszWykresu(ChartKey::Home);
                   t.session.KlawiszWykresu(ChartKey::Right);
                   t.session.KlawiszWykresu(ChartKey::Right);
                   t.session.KlawiszWykresu(ChartKey::Up);
                 },
                 kHarmonic3},
        StepCase{"KeyDownInPhaseView", ChartView::Phase,
                 [](SessionTest& t) {
                   t.session.KlawiszWykresu(ChartKey::Home);
                   t.session.KlawiszWykresu(ChartKey::Down);
                 },
                 {"zmianę harmonicznej %1", 1}},
        StepCase{"KeyDelete", ChartView::Decibel,
                 [](SessionTest& t) {
                   t.session.KlawiszWykresu(ChartKey::End);
                   for (int n = 0; n < 124; ++n) t.session.KlawiszWykresu(ChartKey::Left);
                   t.session.KlawiszWykresu(ChartKey::Delete);
                 },
                 {"usunięcie harmonicznej %1", 3}}),
    [](const auto& info) { return info.param.name; });

// -0 equals +0 as a number but is another document: a step that changes no more than the sign
// of a zero is a step, told to the front end, and undo and redo give back each sign.
TEST_F(SessionTest, AStepThatOnlyTurnsAZerosSignIsKeptAndUndoneBitForBit) {
  Begin();
  session.ClearSpectrum();
  const Document cleared = Doc();
  const int changes = view.documentChanges;
  // Amplitude 0 at phase 0 stores the imaginary part as -(0 sin 0) = -0.
  session.SetHarmonicExactly(124, 0, 0);
  const Document typed = Doc();
  ASSERT_TRUE(std::signbit(typed.Spectrum[250]));
  ASSERT_FALSE(std::signbit(cleared.Spectrum[250]));
  EXPECT_EQ(session.Steps().ToUndo().Name, (StepName{"ustawienie harmonicznej %1", 124}));
  EXPECT_EQ(view.documentChanges, changes + 1);

  session.Undo();
  EXPECT_EQ(std::memcmp(&Doc().Spectrum, &cleared.Spectrum, sizeof(TSampleArray)), 0);
  session.Redo();
  EXPECT_EQ(std::memcmp(&Doc().Spectrum, &typed.Spectrum, sizeof(TSampleArray)), 0);
  EXPECT_EQ(std::memcmp(&Doc().Signal, &typed.Signal, sizeof(TSampleArray)), 0);
}

TEST_F(SessionTest, TheHistoryKeepsTheLast200Steps) {
  Begin();
  std::vector<Document> documents{Doc()};
  for (int n = 0; n < History::kLimit + 5; ++n) {
    session.Dodaj_szum();
    documents.push_back(Doc());
  }
  ASSERT_EQ(session.Steps().Count(), History::kLimit);
  int undone = 0;
  while (session.Steps().CanUndo()) {
    session.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, History::kLimit);
  // The five oldest steps are forgotten: undoing everything stops at the document after them.
  EXPECT_EQ(Doc(), documents[5]);
  // A new step after undoing drops the steps that could have been redone.
  session.Redo();
  session.Dodaj();
  EXPECT_EQ(session.Steps().Count(), 2);
  EXPECT_FALSE(session.Steps().CanRedo());
}

TEST_F(SessionTest, ARefusedActionLeavesTheDocumentAndTheHistoryAsTheyWere) {
  BuildTheSquareWave();
  // Each press at the top of the box makes harmonic 1 about three times the tallest bar, until
  // it no longer fits a double.
  const int x = OnHarmonic(1).first;
  Document accepted = Doc();
  int steps = session.Steps().Count();
  bool refused = false;
  for (int n = 0; n < 5000 && !refused; ++n) {
    try {
      session.PunktU(x, 1);
      session.Pusc();
      accepted = Doc();
      steps = session.Steps().Count();
    } catch (const EFourierError&) {
      refused = true;
    }
  }
  ASSERT_TRUE(refused);
  EXPECT_EQ(Doc(), accepted);
  EXPECT_EQ(session.State().Mode, ModeIdle);
  session.Pusc();  // the button let go after the refused press: no step
  EXPECT_EQ(session.Steps().Count(), steps);
  EXPECT_EQ(session.Steps().ToUndo().After, accepted);
}

TEST_F(SessionTest, AGestureAcrossManyColumnsIsOneStep) {
  BuildTheSquareWave();
  const int steps = session.Steps().Count();
  const auto [x, y] = OnHarmonic(3);
  session.PunktU(x, y);
  // Coarse moves skip columns; every column crossed is set as a click there would set it.
  for (int to = x; to < 520; to += 37) session.Przeciagnij(to, y);
  session.Pusc();
  EXPECT_EQ(session.Steps().Count(), steps + 1);
  EXPECT_EQ(std::string(session.Steps().ToUndo().Name.Source), "przeciągnięcie po widmie");
  EXPECT_GT(HarmonicAmplitude(Doc().Spectrum, 1), 0);
  for (int h = 3; h <= 127; ++h) EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, h), 0) << "harmonic " << h;
  // A move without a press edits nothing.
  const Document now = Doc();
  session.Przeciagnij(OnHarmonic(1).first, y);
  EXPECT_EQ(Doc(), now);
}

TEST_F(SessionTest, AClickBeforeTheFirstActivationIsKept) {
  // The desktop did not focus the new window: the first click comes before the activation.
  session.PunktU(OnHarmonic(2).first, OnHarmonic(2).second);
  session.Pusc();
  EXPECT_EQ(session.RequestsCarriedOut(), 2);  // the first picture, then the click
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 2), 0);
  const Document clicked = Doc();
  session.Activate();
  session.Rysuj();
  EXPECT_EQ(Doc(), clicked);
  EXPECT_EQ(view.passesWanted, 0);
}

TEST_F(SessionTest, OnlyTheFirstActivationStartsTheLesson) {
  session.Activate();
  EXPECT_EQ(view.passesWanted, 1);
  EXPECT_EQ(session.State().Mode, ModeRestart);
  session.Rysuj();
  session.Dodaj();
  const Document added = Doc();
  session.Activate();  // back from another application
  session.Rysuj();
  EXPECT_EQ(Doc(), added);
}

TEST_F(SessionTest, APendingRelayoutIsCarriedOutBeforeAPress) {
  BuildTheSquareWave();
  const BoxSize larger{900, 700};
  session.Resize(larger);
  EXPECT_EQ(session.State().Mode, ModeRelayout);
  view.Forget();
  // Harmonic 3's column at the new size is another harmonic's at the old one.
  const auto [x, y] = OnHarmonic(3, 0, larger);
  ASSERT_NE(OnHarmonic(3).first, x);
  session.PunktU(x, y);
  session.Pusc();
  ASSERT_EQ(view.passStarts.size(), 2u);
  EXPECT_TRUE(view.passClears[0]);
  EXPECT_EQ(view.PassCalls(0).front().x2, larger.Width);
  EXPECT_EQ(HarmonicAmplitude(Doc().Spectrum, 3), 0);
}

// A request still pending (a redraw for the plots' new words, a relayout for a new size) is
// carried out before any action records its own, so neither is lost.
struct PendingCase {
  const char* name;
  std::function<void(Session&)> pend;
};
struct ActionCase {
  const char* name;
  std::function<void(SessionTest&)> act;
  int ownPasses;
};

void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class PendingTest : public SessionTest, public testing::WithParamInterface<std::tuple<PendingCase, ActionCase>> {};

TEST_P(PendingTest, APendingRequestIsCarriedOutFirst) {
  const auto& [pending, action] = GetParam();
  BuildTheSquareWave();
  session.Zeruj();
  session.Undo();  // a step to undo and one to redo
  pending.pend(session);
  ASSERT_NE(session.State().Mode, ModeIdle);
  const int before = session.RequestsCarriedOut();
  view.Forget();
  action.act(*this);
  EXPECT_EQ(session.RequestsCarriedOut(), before + 1 + action.ownPasses);
  // The pending pass drew the whole box first: its first call clears it.
  ASSERT_FALSE(view.passStarts.empty());
  const CanvasCall clear = view.PassCalls(0).front();
  EXPECT_EQ(clear.op, CanvasOp::Rectangle);
  EXPECT_EQ(std::tie(clear.x1, clear.y1, clear.x2, clear.y2), std::make_tuple(0, 0, kBox.Width, kBox.Height));
  EXPECT_EQ(session.State().Mode, ModeIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PendingTest,
    testing::Combine(
        testing::Values(PendingCase{"Retranslated", [](Session& s) { s.Retranslated(); }},
                        PendingCase{"Resized", [](Session& s) { s.Resize(kBox); }}),
        testing::Values(
            ActionCase{"Dodaj", [](SessionTest& t) { t.session.Dodaj(); }, 1},
            ActionCase{"Zeruj", [](SessionTest& t) { t.session.Zeruj(); }, 1},
            ActionCase{"DodajSzum", [](SessionTest& t) { t.session.Dodaj_szum(); }, 1},
            ActionCase{"Generator", [](SessionTest& t) { t.session.RysujSinus(kSine); }, 1},
            ActionCase{"Press", [](SessionTest& t) { t.Click(SessionTest::OnHarmonic(5)); }, 1},
            ActionCase{"Key", [](SessionTest& t) { t.session.KlawiszWykresu(ChartKey::Up); }, 0},
            ActionCase{"View", [](SessionTest& t) { t.session.SetView(ChartView::Phase); }, 1},
            ActionCase{"Undo", [](SessionTest& t) { t.session.Undo(); }, 1},
            ActionCase{"Redo", [](SessionTest& t) { t.session.Redo(); }, 1},
            ActionCase{"Repaint", [](SessionTest& t) { t.session.Rysuj(); }, 0})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "Then" + std::get<1>(info.param).name;
    });

TEST_F(SessionTest, WithoutAPictureTheRequestIsRefusedOnceAndTheDocumentKept) {
  BuildTheSquareWave();
  const Document before = Doc();
  const int steps = session.Steps().Count();
  view.noPicture = true;
  EXPECT_THROW(session.Zeruj(), std::bad_alloc);  // Zeroed was set before the pass was asked for
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(session.State().Mode, ModeIdle);
  EXPECT_EQ(session.Steps().Count(), steps);
  // A huge new size: its relayout is refused once, and the repaints after it draw nothing.
  session.Resize({60000, 60000});
  EXPECT_THROW(session.Rysuj(), std::bad_alloc);
  for (int n = 0; n < 10; ++n) EXPECT_NO_THROW(session.Rysuj());
  EXPECT_EQ(Doc(), before);
  // At a size that fits, the box is drawn again.
  view.noPicture = false;
  view.Forget();
  session.Resize(kBox);
  session.Rysuj();
  ASSERT_EQ(view.passStarts.size(), 1u);
  EXPECT_TRUE(view.passClears[0]);
}

TEST_F(SessionTest, TheReadoutNamesWhatIsPointedAt) {
  BuildTheSquareWave();
  const int changes = view.readoutChanges;
  const auto [x, y] = OnHarmonic(3, 5);
  session.Wskaz(x, y);
  EXPECT_GT(view.readoutChanges, changes);
  Readout r = session.StatusReadout();
  EXPECT_EQ(r.What, Readout::Kind::Harmonic);
  EXPECT_EQ(r.Index, 3);
  ASSERT_TRUE(r.Measured);
  EXPECT_DOUBLE_EQ(r.Period, 256.0 / 3);
  // The square wave of +-1 has a 3rd harmonic of 4 / (3 pi).
  EXPECT_NEAR(r.Amplitude, 4 / (3 * M_PI), 0.001);
  EXPECT_TRUE(r.Phased);
  ASSERT_TRUE(session.Outline().has_value());
  EXPECT_EQ(session.Outline()->Left, x - 1);

  const PixelRect middle = LayOutBands(kBox.Width, kBox.Height).MiddleBand();
  session.Wskaz(middle.Left.value() + 1, middle.Top.value() + 5);
  r = session.StatusReadout();
  EXPECT_EQ(r.What, Readout::Kind::Signal);
  EXPECT_EQ(r.Value, Doc().Signal[r.Index]);
  EXPECT_FALSE(session.Outline().has_value());

  session.RysujSinus({0, true, false, false});  // the scroll bar at the top: period 4
  EXPECT_EQ(session.StatusReadout().What, Readout::Kind::GeneratorPeriod);
  EXPECT_EQ(session.StatusReadout().Period, PeriodAt(0));

  // Without the pointer, the harmonic the keyboard chose, while the chart has the keyboard.
  session.Opusc();
  EXPECT_EQ(session.StatusReadout().What, Readout::Kind::Nothing);
  session.SetChartFocus(true);
  session.KlawiszWykresu(ChartKey::End);
  EXPECT_EQ(session.StatusReadout().Index, 127);
  session.SetChartFocus(false);
  EXPECT_EQ(session.StatusReadout().What, Readout::Kind::Nothing);
}

// A document as a file brings it: values a pass never makes (a signed zero, a subnormal, the
// largest double's neighbourhood kept small enough to draw), and a spectrum taken as given.
Document FileDocument() {
  Document document;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = std::sin(i * 0.3) + (i % 5);
  document.Signal[7] = -0.0;
  document.Signal[9] = 4.9e-324;
  document.Spectrum = document.Signal;
  RealFFT(document.Spectrum, 128, +1);
  return document;
}

TEST_F(SessionTest, OpeningAFileIsOneStepThatTakesItsDocumentGeneratorAndView) {
  BuildTheSquareWave();
  const Document before = Doc();
  const int steps = session.Steps().Count();
  const Document file = FileDocument();
  const GeneratorControls impulses{30, false, false, true};
  view.Forget();
  session.Otworz(file, impulses, ChartView::Phase);
  // Bit for bit, the spectrum as given rather than recomputed.
  EXPECT_EQ(std::memcmp(&Doc(), &file, sizeof(Document)), 0);
  EXPECT_EQ(session.Generator().Position, 30);
  EXPECT_TRUE(session.Generator().Impulses);
  EXPECT_EQ(session.View(), ChartView::Phase);
  EXPECT_EQ(session.State().Mode, ModeIdle);
  ASSERT_EQ(view.passStarts.size(), 1u);
  EXPECT_EQ(view.PassCalls(0), Redrawn(file, impulses, ChartView::Phase));
  ASSERT_EQ(session.Steps().Count(), steps + 1);
  EXPECT_EQ(std::string(session.Steps().ToUndo().Name.Source), "otwarcie pliku");
  // Undo gives back what the user had; the generator and the view are not part of a step.
  session.Undo();
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(session.View(), ChartView::Phase);
  session.Redo();
  EXPECT_EQ(std::memcmp(&Doc(), &file, sizeof(Document)), 0);
}

TEST_F(SessionTest, AFileThatCannotBeDrawnChangesNothing) {
  BuildTheSquareWave();
  const Document before = Doc();
  const int steps = session.Steps().Count();
  // No picture to draw on (a machine short of memory): the open is refused.
  view.noPicture = true;
  EXPECT_THROW(session.Otworz(FileDocument(), GeneratorControls{0, false, false, true}, ChartView::Decibel),
               std::bad_alloc);
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(session.Steps().Count(), steps);
  EXPECT_EQ(session.View(), ChartView::Amplitude);
  EXPECT_EQ(session.Generator().Position, kSquare256.Position);
  EXPECT_TRUE(session.Generator().Square);
  // A redraw of what the user has is pending, with the generator and the view they had.
  EXPECT_EQ(session.State().Mode, ModeRedraw);
  view.noPicture = false;
  view.Forget();
  session.Rysuj();
  EXPECT_TRUE(view.PassCalls(0) == Redrawn(before, kSquare256)) << "the redraw is not of what the user has";
}

TEST_F(SessionTest, AFileOpenedBeforeTheFirstActivationIsNotWipedByIt) {
  // "fourier lesson.fourier": the file is opened before the window is first activated.
  const Document file = FileDocument();
  session.Otworz(file, kSine, ChartView::Amplitude);
  session.Activate();
  session.Rysuj();
  EXPECT_EQ(std::memcmp(&Doc(), &file, sizeof(Document)), 0);
  EXPECT_EQ(session.Steps().Count(), 1);
}

}  // namespace
}  // namespace fourier
