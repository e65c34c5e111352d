// The sound server goes away while the tone plays, and comes back. The test's own PulseAudio
// server (a null sink) is killed and started again on the same socket. Qt Multimedia 6.4's
// PulseAudio backend tells nothing of either (no audioOutputsChanged) and tries to reach the
// server again once, 3 s after losing it: a server back by then plays again through a new
// sink, one back later stays out of reach until the program is restarted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/error_box.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/monitor_recorder.hpp"
#include "app/pulse_server.hpp"
#include "app/sound_player.hpp"

namespace fourier {
namespace {

using testing_support::Classify;
using testing_support::Heard;
using testing_support::kBlock;
using testing_support::SquareSpectrum;

testing_support::PulseServer* server = nullptr;

// What each 100 ms of the recording sounded like: S square, _ silence, o anything else.
std::string Heard100Ms(const std::vector<double>& recorded) {
  std::string heard;
  for (std::size_t from = 0; from + kBlock <= recorded.size(); from += kBlock) {
    heard += "_SEo"[static_cast<int>(Classify(recorded, from))];
  }
  return heard;
}

TEST(SoundServerRestart, ThePlayerPlaysAgainOnceTheServerIsBack) {
  SoundPlayer player;
  ASSERT_TRUE(player.Available()) << player.UnavailableReason().toStdString();
  ASSERT_TRUE(player.Play(SquareSpectrum()));
  QTest::qWait(500);

  server->Kill();
  // The player finds its sink failed: it stops and says why, without a box.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !player.Playing(); }, 5000));
  EXPECT_FALSE(player.Available());
  EXPECT_FALSE(player.UnavailableReason().isEmpty());

  server->Restart();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Available(); }, 15000)) << player.UnavailableReason().toStdString();

  // And it is heard: the square wave on the new server's sink.
  QTemporaryDir dir;
  testing_support::Recorder recorder(*server, dir.filePath(QStringLiteral("monitor.raw")));
  ASSERT_TRUE(recorder.Recording()) << "parec does not record the sink's monitor";
  ASSERT_TRUE(player.Play(SquareSpectrum()));
  // An idle null sink has rendered up to 2 s of silence ahead, which a new stream waits out.
  QTest::qWait(3500);
  player.Stop();
  QTest::qWait(600);
  const std::string heard = Heard100Ms(recorder.Stop());
  SCOPED_TRACE("heard, 100 ms a letter (S square, _ silence, o other): " + heard);
  EXPECT_GE(std::count(heard.begin(), heard.end(), 'S'), 10);
  EXPECT_EQ(heard.back(), '_');
}

// Last in this program: Qt does not reach a sound server again after it, for the rest of the
// process (each test runs as a process of its own under ctest).
TEST(SoundServerRestart, AServerBackTooLateIsSaidInTheStatusBar) {
  std::vector<QString> boxes;
  SetErrorPresenter([&boxes](const QString&, const QString& text) { boxes.push_back(text); });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.ActionOdtwarzaj->isEnabled()) << window.SoundProblem->text().toStdString();
  window.ActionOdtwarzaj->trigger();
  ASSERT_TRUE(window.Sound->Playing());

  server->Kill();
  QTest::qWait(5000);  // past Qt's one attempt to reach the server again
  server->Restart();

  const QString reason = QStringLiteral("Dźwięk wróci po ponownym uruchomieniu programu");
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.statusBar()->currentMessage() == reason; }, 20000))
      << window.statusBar()->currentMessage().toStdString();
  EXPECT_EQ(window.Sound->UnavailableReason().toStdString(), reason.toStdString());
  EXPECT_FALSE(window.ActionOdtwarzaj->isEnabled());
  EXPECT_FALSE(window.ActionOdtwarzaj->isChecked());
  EXPECT_EQ(window.SoundProblem->toolTip().toStdString(), reason.toStdString());
  EXPECT_EQ(window.ActionOdtwarzaj->statusTip().toStdString(), reason.toStdString());

  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));
  QApplication::processEvents();
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "Sound will come back when the program is restarted");
  SetLanguage(QStringLiteral("pl"));
  EXPECT_TRUE(boxes.empty());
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
