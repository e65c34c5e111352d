// Making the last harmonics so small that the signal cannot be rebuilt from them: every action
// a user has that gets there is refused as a whole (the document stays as it was) with the one
// message that says so, not with "Floating point overflow", since the user made a harmonic
// smaller. An overflow of a harmonic made too large keeps the runtime's own text.
//
// The paint box is 513 x 480, so the chart's drawing area is 420 px high and its scale is
// 420 x 0.35 = 147 px per peak amplitude: no double holds that scale once the peak falls below
// 147 / 1.797e308 = 8.18e-307. The documents below stand just above that.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "app/language.hpp"
#include "app/window_support.hpp"
#include "dsp/fft.hpp"
#include "dsp/signal_range.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

using testing_support::WindowTest;

// The document of harmonics h at amplitude a (phase 0) and nothing else, its signal rebuilt and
// brought to a range of 5, as an edit leaves it.
Document Harmonics(std::initializer_list<std::pair<int, double>> harmonics) {
  Document document;
  for (const auto& [h, a] : harmonics) document.Spectrum[2 * h + 1] = a;
  document.Signal = document.Spectrum;
  RealFFT(document.Signal, 128, -1);
  RescaleToPeakToPeak(document.Signal, 256, 5.0L);
  return document;
}

// Harmonic 3 alone at 8.5e-307: one 1 dB step down (x 0.891) gives 7.6e-307, below the chart's
// last scale.
Document LoneSmallHarmonic() { return Harmonics({{3, 8.5e-307}}); }

// Harmonic 1 at 1, and harmonic 3 at 5e-307, which stays shown only while harmonic 1 sets the
// scale.
Document SmallBesideLarge() { return Harmonics({{1, 1.0}, {3, 5e-307}}); }

// Harmonic 1 alone at 1.7e308: a step up (x 1.122) gives 1.9e308, past the largest double.
// Its signal is harmonic 1's at any amplitude brought to a range of 5 (the inverse transform
// of this one would overflow on the way).
Document LoneLargeHarmonic() {
  Document document = Harmonics({{1, 1.0}});
  document.Spectrum[3] = 1.7e308;
  return document;
}

class TooSmallTest;

struct Case {
  const char* name;
  Document (*document)();
  ChartView view;
  std::function<void(TooSmallTest&)> act;
  const char* message;  // the box's text; empty when the action is carried out
  const char* language = "pl";
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class TooSmallTest : public WindowTest, public testing::WithParamInterface<Case> {
 public:
  ChartGeometry Geometry() const { return LayOutBands(window->Ramka->width(), window->Ramka->height()).Chart(128); }

  // The keyboard's harmonic moved from none to h, then `key`.
  void KeyOn(int h, Qt::Key key) {
    for (int i = 0; i < h; ++i) QTest::keyClick(window->Ramka, Qt::Key_Right);
    QTest::keyClick(window->Ramka, key);
    Settle();
  }

  // A press on harmonic h's bar, `pixels` above the baseline.
  void ClickAbove(int h, int pixels) {
    const ChartGeometry g = Geometry();
    ClickRamka(BarLeftOf(g, h + 1).value() + 1, g.ChartBase.value() - pixels);
  }

  // A drag along the row `pixels` above the baseline, from harmonic `from`'s bar to `to`'s.
  void DragAbove(int from, int to, int pixels) {
    const ChartGeometry g = Geometry();
    const int y = g.ChartBase.value() - pixels;
    QTest::mousePress(window->Ramka, Qt::LeftButton, {}, QPoint(BarLeftOf(g, from + 1).value() + 1, y));
    QTest::mouseMove(window->Ramka, QPoint(BarLeftOf(g, to + 1).value() + 1, y));
    QTest::mouseRelease(window->Ramka, Qt::LeftButton, {}, QPoint(BarLeftOf(g, to + 1).value() + 1, y));
    Settle();
  }

 protected:
  void TearDown() override {
    SetLanguage(QStringLiteral("pl"));
    WindowTest::TearDown();
  }
};

TEST_P(TooSmallTest, IsRefusedWithTheMessageThatSaysWhy) {
  const Case& c = GetParam();
  ASSERT_EQ(window->Ramka->size(), QSize(513, 480));  // the scale the documents are made for
  ASSERT_TRUE(SetLanguage(QString::fromLatin1(c.language)));
  window->Lesson().Otworz(c.document(), window->Lesson().Generator(), c.view);
  Settle();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  const Document before = State();

  c.act(*this);

  if (*c.message == '\0') {
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_NE(static_cast<const Document&>(State()), before);
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().toStdString(), c.message);
    EXPECT_EQ(static_cast<const Document&>(State()), before);  // all or nothing
  }
}

constexpr const char* kTooSmall = "Harmoniczna jest zbyt mała, by odbudować sygnał.";

INSTANTIATE_TEST_SUITE_P(
    Actions, TooSmallTest,
    testing::Values(
        Case{"DownKey", LoneSmallHarmonic, ChartView::Amplitude, [](auto& t) { t.KeyOn(3, Qt::Key_Down); }, kTooSmall},
        Case{"DownKeyInTheDecibelView", LoneSmallHarmonic, ChartView::Decibel,
             [](auto& t) { t.KeyOn(3, Qt::Key_Down); }, kTooSmall},
        // The phase view's keys turn the phase and keep the amplitude: nothing gets smaller.
        Case{"DownKeyInThePhaseView", LoneSmallHarmonic, ChartView::Phase, [](auto& t) { t.KeyOn(3, Qt::Key_Down); },
             ""},
        // Up on a harmonic of 0 brings it back at -60 dB of the peak, which stays the scale.
        Case{"UpKeyOnAZeroHarmonic", LoneSmallHarmonic, ChartView::Amplitude, [](auto& t) { t.KeyOn(1, Qt::Key_Up); },
             ""},
        // 1 px of a 147 px bar: 8.5e-307 / 147 = 5.8e-309.
        Case{"ClickJustAboveTheBaseline", LoneSmallHarmonic, ChartView::Amplitude, [](auto& t) { t.ClickAbove(3, 1); },
             kTooSmall},
        // 1 px above the decibel view's baseline is about -60 dB: 8.5e-307 x 0.001.
        Case{"ClickJustAboveTheBaselineInTheDecibelView", LoneSmallHarmonic, ChartView::Decibel,
             [](auto& t) { t.ClickAbove(3, 1); }, kTooSmall},
        // The press on harmonic 2, which is 0, changes nothing; the drag then enters harmonic 3.
        Case{"DragJustAboveTheBaseline", LoneSmallHarmonic, ChartView::Amplitude, [](auto& t) { t.DragAbove(2, 3, 1); },
             kTooSmall},
        // Removing the harmonic that set the scale leaves the small one alone.
        Case{"DeleteKeyOnTheOtherHarmonic", SmallBesideLarge, ChartView::Amplitude,
             [](auto& t) { t.KeyOn(1, Qt::Key_Delete); }, kTooSmall},
        Case{"ClickOnTheOtherHarmonicsBaseline", SmallBesideLarge, ChartView::Amplitude,
             [](auto& t) { t.ClickAbove(1, 0); }, kTooSmall},
        Case{"ClickOnTheOtherHarmonicsBaselineInThePhaseView", SmallBesideLarge, ChartView::Phase,
             [](auto& t) { t.ClickAbove(1, 0); }, ""},
        Case{"DownKeyInEnglish", LoneSmallHarmonic, ChartView::Amplitude, [](auto& t) { t.KeyOn(3, Qt::Key_Down); },
             "The harmonic is too small to rebuild the signal.", "en"},
        // A harmonic made too large is an overflow, and says so in the runtime's words.
        Case{"UpKeyPastTheLargestDouble", LoneLargeHarmonic, ChartView::Amplitude,
             [](auto& t) { t.KeyOn(1, Qt::Key_Up); }, "Floating point overflow."},
        Case{"UpKeyPastTheLargestDoubleInEnglish", LoneLargeHarmonic, ChartView::Amplitude,
             [](auto& t) { t.KeyOn(1, Qt::Key_Up); }, "Floating point overflow.", "en"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
