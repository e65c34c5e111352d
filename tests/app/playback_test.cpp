// Real playback, no mock: the test starts its own PulseAudio server with a null sink, plays the
// lesson's square wave through the player and Qt Multimedia, records the sink's monitor with
// parec, then edits the tone and stops it. The recording must hold the square wave's
// fundamental at 220 Hz with its odd harmonics in their ratios 1/3, 1/5, 1/7, then the same
// tone without the removed 3rd and 5th harmonics, then silence.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "app/error_box.hpp"
#include "app/lesson_document.hpp"
#include "app/main_window.hpp"
#include "app/monitor_recorder.hpp"
#include "app/pulse_server.hpp"
#include "app/sound_player.hpp"
#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "dsp/tone.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

using testing_support::AmplitudeAt;
using testing_support::Classify;
using testing_support::Heard;
using testing_support::kBlock;
using testing_support::kRate;
using testing_support::SquareSpectrum;

testing_support::PulseServer* server = nullptr;

// parec on the server's sink monitor.
class Recorder : public testing_support::Recorder {
 public:
  explicit Recorder(const QString& path) : testing_support::Recorder(*server, path) {}
};

// What each 100 ms of the recording sounded like, in order, checked to be the square wave, then
// the edited tone, then silence, with at most a block or two between them where one fades
// into the next.
std::vector<Heard> HeardSquareThenEdited(const std::vector<double>& recorded) {
  // What each 100 ms sounded like, in order: the square wave, then the edited tone, then
  // silence, with at most a block or two between them where one fades into the next.
  std::vector<Heard> heard;
  for (std::size_t from = 0; from + kBlock <= recorded.size(); from += kBlock)
    heard.push_back(Classify(recorded, from));
  EXPECT_FALSE(heard.empty()) << "nothing was recorded";
  if (heard.empty()) return heard;
  const auto first = [&](Heard kind) { return std::find(heard.begin(), heard.end(), kind) - heard.begin(); };
  const auto last = [&](Heard kind) {
    return std::find(heard.rbegin(), heard.rend(), kind).base() - heard.begin() - 1;
  };
  const auto count = [&](Heard kind) { return std::count(heard.begin(), heard.end(), kind); };
  std::string sequence;
  for (const Heard h : heard) sequence += "_SEo"[static_cast<int>(h)];
  SCOPED_TRACE("heard, 100 ms a letter (S square, E edited, _ silence, o other): " + sequence);
  EXPECT_GE(count(Heard::Square), 8);
  EXPECT_GE(count(Heard::Edited), 10);
  EXPECT_LT(last(Heard::Square), first(Heard::Edited));
  EXPECT_EQ(heard.back(), Heard::Silence);
  EXPECT_LE(count(Heard::Other), 4);

  return heard;
}

TEST(Playback, TheSquareWaveSoundsAt220HzAndLosesTheHarmonicsRemovedFromIt) {
  SoundPlayer player;
  ASSERT_TRUE(player.Available()) << player.UnavailableReason().toStdString();
  QSignalSpy playing(&player, &SoundPlayer::playingChanged);
  QTemporaryDir dir;
  Recorder recorder(dir.filePath(QStringLiteral("monitor.raw")));
  ASSERT_TRUE(recorder.Recording()) << "parec does not record the sink's monitor";

  const TSampleArray square = SquareSpectrum();
  ASSERT_TRUE(player.Play(square));
  EXPECT_EQ(player.Rate(), kRate);
  // An idle null sink has rendered up to 2 s of silence ahead, which a new stream waits out;
  // a sound card in use does not. Counted in, the square wave sounds for a second or more.
  QTest::qWait(3000);
  TSampleArray edited = square;
  SetHarmonic(edited, 3, 0, 0);
  SetHarmonic(edited, 5, 0, 0);
  player.Update(edited);
  QTest::qWait(1500);
  player.Stop();
  QTest::qWait(600);
  const std::vector<double> recorded = recorder.Stop();
  ASSERT_EQ(playing.size(), 2);
  EXPECT_EQ(playing[0][0].toBool(), true);
  EXPECT_EQ(playing[1][0].toBool(), false);

  const std::vector<Heard> heard = HeardSquareThenEdited(recorded);
  ASSERT_FALSE(HasFatalFailure());

  // The fundamental's frequency: the peak of the amplitude around 220 Hz, searched to 0.25 Hz,
  // in every 0.2 s of the square wave after its first block, and their median. On a busy
  // machine the server may play a chunk late or twice, which moves the peak of the stretch it
  // falls in; a tone at a wrong rate moves them all.
  std::vector<double> peaks;
  const auto firstSquare = std::find(heard.begin(), heard.end(), Heard::Square) - heard.begin();
  for (auto block = static_cast<std::size_t>(firstSquare) + 1; block + 1 < heard.size(); ++block) {
    if (heard[block] != Heard::Square || heard[block + 1] != Heard::Square) continue;
    double best = 0, bestAmplitude = 0;
    for (double f = 200; f <= 240; f += 0.25) {
      const double amplitude = AmplitudeAt(recorded, block * kBlock, 2 * kBlock, f);
      if (amplitude > bestAmplitude) {
        best = f;
        bestAmplitude = amplitude;
      }
    }
    peaks.push_back(best);
  }
  ASSERT_GE(peaks.size(), 5u);
  std::nth_element(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(peaks.size() / 2), peaks.end());
  EXPECT_NEAR(peaks[peaks.size() / 2], 220, 0.5);
}

// The same lesson in the real window: play from the menu, remove the 3rd and 5th harmonics by
// clicks on the chart's baseline while the tone plays, stop from the menu.
TEST(Playback, TheWindowPlaysItsSignalAndIsHeardChangingWithEveryClick) {
  SetErrorPresenter([](const QString& caption, const QString& text) {
    ADD_FAILURE() << caption.toStdString() << ": " << text.toStdString();
  });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.ActionOdtwarzaj->isEnabled()) << window.SoundProblem->text().toStdString();
  TF_FFT& form = *window.Form;
  QTest::mouseClick(form.Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form.RBp, Qt::LeftButton);
  form.SB_T->setValue(100);
  QTest::mouseClick(form.Kl_plus, Qt::LeftButton);
  QTemporaryDir dir;
  Recorder recorder(dir.filePath(QStringLiteral("monitor.raw")));
  ASSERT_TRUE(recorder.Recording()) << "parec does not record the sink's monitor";

  window.ActionOdtwarzaj->trigger();
  EXPECT_TRUE(window.Sound->Playing());
  EXPECT_TRUE(window.ActionOdtwarzaj->isChecked());
  QTest::qWait(3000);
  const ChartGeometry g = LayOutBands(form.Ramka->width(), form.Ramka->height()).Chart(128);
  for (const int h : {3, 5}) {
    QTest::mouseClick(form.Ramka, Qt::LeftButton, {}, QPoint(BarLeftOf(g, h + 1).value(), g.ChartBase.value()));
  }
  QTest::qWait(1500);
  window.ActionOdtwarzaj->trigger();
  EXPECT_FALSE(window.ActionOdtwarzaj->isChecked());
  QTest::qWait(600);
  HeardSquareThenEdited(recorder.Stop());
  SetErrorPresenter(nullptr);
}

// F5 and Space on the chart play and stop the tone as the menu does, and the status bar shows
// "▶ Odtwarzanie" for exactly as long as it plays.
TEST(Playback, F5AndSpaceOnTheChartPlayAndTheStatusBarSaysSo) {
  SetErrorPresenter([](const QString& caption, const QString& text) {
    ADD_FAILURE() << caption.toStdString() << ": " << text.toStdString();
  });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(window.ActionOdtwarzaj->isEnabled()) << window.SoundProblem->text().toStdString();
  EXPECT_FALSE(window.PlayingMark->isVisible());

  QTest::keyClick(window.windowHandle(), Qt::Key_F5);
  EXPECT_TRUE(window.Sound->Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.PlayingMark->isVisible(); }, 5000));
  EXPECT_EQ(window.PlayingMark->text(), QStringLiteral("▶ Odtwarzanie"));
  QTest::keyClick(window.windowHandle(), Qt::Key_F5);
  EXPECT_FALSE(window.Sound->Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PlayingMark->isVisible(); }, 5000));

  window.Form->Ramka->setFocus();
  QTest::keyClick(window.Form->Ramka, Qt::Key_Space);
  EXPECT_TRUE(window.Sound->Playing());
  EXPECT_TRUE(window.ActionOdtwarzaj->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.PlayingMark->isVisible(); }, 5000));
  QTest::keyClick(window.Form->Ramka, Qt::Key_Space);
  EXPECT_FALSE(window.Sound->Playing());
  EXPECT_FALSE(window.ActionOdtwarzaj->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PlayingMark->isVisible(); }, 5000));
  SetErrorPresenter(nullptr);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // The server starts before the first test touches Qt Multimedia, which reads PULSE_SERVER
  // once; when it cannot start, every test fails with the reason.
  fourier::server = new fourier::testing_support::PulseServer;
  testing::AddGlobalTestEnvironment(fourier::server);
  return RUN_ALL_TESTS();
}
