// The whole lesson, end to end on the real window with simulated clicks only: a square wave
// loses its odd harmonics one click at a time until its fundamental sine is left.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/window_support.hpp"
#include "dsp/fft.hpp"
#include "plot/band_layout.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

using testing_support::WindowTest;

class LessonTest : public WindowTest {
 protected:
  // "&Zeruj", the square wave, the longest period (End on the scroll bar), "&Dodaj sin".
  void BuildTheSquareWave() {
    Click(window->Kl_zero);
    Click(window->RBp);
    window->SB_T->setFocus();
    QTest::keyClick(window->SB_T, Qt::Key_End);
    Settle();
    ASSERT_EQ(window->SB_T->value(), 100);
    Click(window->Kl_plus);
  }

  ChartGeometry Geometry() const { return LayOutBands(window->Ramka->width(), window->Ramka->height()).Chart(128); }

  // A click on the baseline in the column of harmonic h (bar h + 1): removes it.
  void RemoveHarmonic(int h) {
    const ChartGeometry g = Geometry();
    ClickRamka(BarLeftOf(g, h + 1).value() + 1, g.ChartBase.value());
  }

  // The samples 1.0 + square wave (+1 on the first half, -1 on the second) without the
  // removed harmonics, from the direct sum of the definition, scaled without offset to a
  // peak-to-peak range of 5, as the window must show them.
  static std::vector<double> Expected(const std::set<int>& removed) {
    std::vector<double> x(256);
    for (int j = 0; j < 256; ++j) x[j] = 1.0 + (j < 128 ? 1.0 : -1.0);
    for (const int h : removed) {
      double re = 0, im = 0;
      for (int j = 0; j < 256; ++j) {
        const double s = j < 128 ? 1.0 : -1.0;
        re += s * std::cos(M_PI * h * j / 128);
        im += s * std::sin(M_PI * h * j / 128);
      }
      for (int j = 0; j < 256; ++j)
        x[j] -= (re * std::cos(M_PI * h * j / 128) + im * std::sin(M_PI * h * j / 128)) / 128;
    }
    const auto [low, high] = std::minmax_element(x.begin(), x.end());
    const double factor = 5.0 / (*high - *low);
    for (double& v : x) v *= factor;
    return x;
  }

  void ExpectSignal(const std::set<int>& removed) const {
    const std::vector<double> expected = Expected(removed);
    for (int j = 0; j < 256; ++j) ASSERT_NEAR(State().Signal[j + 1], expected[j], 1e-9) << "sample " << j;
  }

  // Whether the picture holds a pixel of the colour inside the rectangle.
  static bool ColourIn(const QImage& picture, const PixelRect& r, QRgb colour) {
    const qreal ratio = picture.devicePixelRatio();
    for (int y = r.Top.value(); y < r.Bottom.value(); ++y) {
      for (int x = r.Left.value(); x < r.Right.value(); ++x) {
        if ((picture.pixel(int(x * ratio), int(y * ratio)) & 0xffffff) == (colour & 0xffffff)) return true;
      }
    }
    return false;
  }

  // Whether the grabbed window shows a yellow pixel in the column of bar i inside the box.
  bool YellowInColumn(const QImage& picture, int bar) const {
    const ChartGeometry g = Geometry();
    const QPoint origin = window->Ramka->mapTo(window.get(), QPoint(0, 0));
    const int left = BarLeftOf(g, bar).value();
    for (int x = left; x < left + g.BarWidth.value(); ++x) {
      for (int y = g.ChartTop.value(); y < g.ChartBase.value(); ++y) {
        if ((picture.pixel(origin.x() + x, origin.y() + y) & 0xffffff) == 0xffff00) return true;
      }
    }
    return false;
  }
};

TEST_F(LessonTest, RemovingTheOddHarmonicsLeavesTheFundamental) {
  BuildTheSquareWave();
  for (int i = 1; i <= 256; ++i) ASSERT_EQ(State().Signal[i], i <= 128 ? 2.0 : 0.0);

  std::set<int> removed;
  for (int h = 3; h <= 127; h += 2) {
    RemoveHarmonic(h);
    removed.insert(h);
    ExpectSignal(removed);
    if (HasFatalFailure()) return;
  }
  // Only the fundamental is left: the forward transform of the signal has no other harmonic.
  TSampleArray spectrum = State().Signal;
  RealFFT(spectrum, 128, +1);
  const double fundamental = std::hypot(spectrum[3], spectrum[4]);
  for (int h = 2; h <= 127; ++h)
    ASSERT_LT(std::hypot(spectrum[2 * h + 1], spectrum[2 * h + 2]), 1e-9 * fundamental) << h;
  EXPECT_TRUE(errors.empty());
}

TEST_F(LessonTest, TheRemovedBarsColumnShowsNoYellow) {
  BuildTheSquareWave();
  QImage picture = window->grab().toImage();
  ASSERT_TRUE(YellowInColumn(picture, 4));  // harmonic 3 stands before the click
  RemoveHarmonic(3);
  picture = window->grab().toImage();
  EXPECT_FALSE(YellowInColumn(picture, 4));
  EXPECT_TRUE(YellowInColumn(picture, 2));  // the fundamental still stands
  EXPECT_TRUE(YellowInColumn(picture, 6));  // and harmonic 5
}

TEST_F(LessonTest, AfterZerujClicksDoNothingUntilSomethingIsAdded) {
  Click(window->Kl_zero);
  const FormState zeroed = State();
  const ChartGeometry g = Geometry();
  ClickRamka(BarLeftOf(g, 2).value(), g.ChartTop.value() + 10);
  EXPECT_EQ(State().Signal, zeroed.Signal);
  EXPECT_EQ(State().Spectrum, zeroed.Spectrum);
  Click(window->Kl_szum);
  const TSampleArray noisy = State().Spectrum;
  ClickRamka(BarLeftOf(g, 2).value(), g.ChartBase.value());
  EXPECT_NE(State().Spectrum, noisy);
  EXPECT_EQ(State().Spectrum[3], 0.0);
}

TEST_F(LessonTest, GrowingAHarmonicPastADoubleIsRefusedAndTheSignalStaysUsable) {
  BuildTheSquareWave();
  const ChartGeometry g = Geometry();
  const int x = BarLeftOf(g, 2).value();
  // Each press at the top of the window makes the fundamental about three times the tallest
  // bar, until it would not fit a double.
  Document accepted = State();
  int presses = 0;
  while (errors.empty() && presses < 2000) {
    accepted = State();
    ClickRamka(x, 1);
    ++presses;
  }
  ASSERT_EQ(errors.size(), 1u) << "after " << presses << " presses";
  EXPECT_EQ(errors[0], "Floating point overflow.");
  EXPECT_GT(presses, 100);
  EXPECT_EQ(static_cast<const Document&>(State()), accepted);  // the refused press changed nothing
  EXPECT_EQ(State().Mode, ModeIdle);
  window->repaint();  // a repaint does not repeat it
  Settle();
  EXPECT_EQ(errors.size(), 1u);

  // Presses a little above the bar: each is either carried out or refused whole.
  const int tallest = g.ChartBase.value() - 147;
  for (int n = 0; n < 20; ++n) {
    const Document now = State();
    const std::size_t boxes = errors.size();
    ClickRamka(x, tallest - 7);
    if (errors.size() > boxes) {
      EXPECT_EQ(static_cast<const Document&>(State()), now) << "press " << n;
    }
    for (int i = 1; i <= 256; ++i) ASSERT_TRUE(std::isfinite(State().Signal[i])) << "press " << n << ", sample " << i;
  }

  // The signal is still the user's to build on.
  const std::size_t boxes = errors.size();
  Click(window->Kl_plus);
  window->resize(700, 520);
  Settle();
  EXPECT_EQ(errors.size(), boxes);
  const QImage shown = window->Ramka->Shown();
  const BandLayout bands = LayOutBands(window->Ramka->width(), window->Ramka->height());
  EXPECT_TRUE(ColourIn(shown, bands.MiddleBand(), qRgb(255, 0, 0)));            // the red curve
  EXPECT_TRUE(ColourIn(shown, ChartBox(bands.Chart(128)), qRgb(255, 255, 0)));  // yellow bars
}

TEST_F(LessonTest, ShrinkingTheOnlyHarmonicToNothingIsRefusedAndTheChartStaysUsable) {
  BuildTheSquareWave();
  for (int h = 2; h <= 127; ++h) RemoveHarmonic(h);
  const ChartGeometry g = Geometry();
  const int x = BarLeftOf(g, 2).value() + 1;
  // One pixel above the baseline: the fundamental shrinks to 1/147 at every press, until the
  // chart's scale for it would not fit a double. The box says that the harmonic was made too
  // small, not that something overflowed.
  Document accepted = State();
  int presses = 0;
  while (errors.empty() && presses < 400) {
    accepted = State();
    ClickRamka(x, g.ChartBase.value() - 1);
    ++presses;
  }
  ASSERT_EQ(errors.size(), 1u) << "after " << presses << " presses";
  EXPECT_EQ(errors[0].toStdString(), "Harmoniczna jest zbyt mała, by odbudować sygnał.");
  EXPECT_EQ(static_cast<const Document&>(State()), accepted);

  // Any later press on the chart works: here one grows the fundamental back.
  ClickRamka(x, g.ChartTop.value() + 10);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_GT(std::hypot(State().Spectrum[3], State().Spectrum[4]),
            std::hypot(accepted.Spectrum[3], accepted.Spectrum[4]));
}

}  // namespace
}  // namespace fourier
