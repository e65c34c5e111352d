// The player on a machine without any audio output: PULSE_SERVER names a socket where nothing
// listens, so Qt Multimedia finds no device. The player says why, and playing does nothing:
// no signal, no box, no crash.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/error_box.hpp"
#include "app/lesson_document.hpp"
#include "app/main_window.hpp"
#include "app/sound_player.hpp"

namespace fourier {
namespace {

TEST(NoAudioDevice, ThePlayerIsUnavailableSaysWhyAndPlayingDoesNothing) {
  ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull()) << "an audio output was found after all";
  SoundPlayer player;
  EXPECT_FALSE(player.Available());
  EXPECT_EQ(player.UnavailableReason(), "Brak urządzenia do odtwarzania dźwięku");
  QSignalSpy playing(&player, &SoundPlayer::playingChanged);
  QSignalSpy availability(&player, &SoundPlayer::availabilityChanged);

  const TSampleArray spectrum = SignalSpectrum(testing_support::LessonDocument());
  EXPECT_FALSE(player.Play(spectrum));
  player.Update(spectrum);
  QTest::qWait(100);
  player.Stop();
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(player.Rate(), 0);
  EXPECT_EQ(playing.size(), 0);
  EXPECT_EQ(availability.size(), 0);
  EXPECT_FALSE(player.Available());
}

// The real window: the play action waits, disabled, the status bar says why, and nothing
// that is done to the window shows a box.
TEST(NoAudioDevice, TheWindowDisablesPlayingAndTheStatusBarSaysWhy) {
  std::vector<QString> boxes;
  SetErrorPresenter([&boxes](const QString&, const QString& text) { boxes.push_back(text); });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The devices are looked at once the first frame is on the screen.
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.MediaChecked(); }));
  EXPECT_FALSE(window.ActionOdtwarzaj->isEnabled());
  EXPECT_TRUE(window.SoundProblem->isVisible());
  // Short beside the readouts; the reason in full in its tooltip, on the action, and in the
  // status bar until a readout takes its place.
  const QString reason = QStringLiteral("Brak urządzenia do odtwarzania dźwięku");
  EXPECT_EQ(window.SoundProblem->text(), QStringLiteral("Bez dźwięku"));
  EXPECT_EQ(window.SoundProblem->toolTip(), reason);
  EXPECT_EQ(window.ActionOdtwarzaj->statusTip(), reason);
  EXPECT_EQ(window.statusBar()->currentMessage(), reason);
  window.ActionOdtwarzaj->trigger();
  QTest::keySequence(window.windowHandle(), window.ActionOdtwarzaj->shortcut());
  QTest::mouseClick(window.Form->Kl_plus, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(window.Sound->Playing());
  EXPECT_FALSE(window.ActionOdtwarzaj->isChecked());
  EXPECT_TRUE(boxes.empty());
  SetErrorPresenter(nullptr);
}

// Recording waits as playing does: disabled, saying why, never a box.
TEST(NoAudioDevice, TheWindowDisablesRecordingAndSaysWhy) {
  std::vector<QString> boxes;
  SetErrorPresenter([&boxes](const QString&, const QString& text) { boxes.push_back(text); });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.MediaChecked(); }));
  EXPECT_FALSE(window.Mic->Available());
  EXPECT_FALSE(window.ActionNagraj->isEnabled());
  EXPECT_EQ(window.ActionNagraj->statusTip(), QStringLiteral("Brak urządzenia do nagrywania dźwięku"));
  const Document before = window.Form->State();
  window.ActionNagraj->trigger();
  QTest::keySequence(window.windowHandle(), window.ActionNagraj->shortcut());
  EXPECT_FALSE(window.Mic->Start());
  QApplication::processEvents();
  EXPECT_FALSE(window.Mic->Busy());
  EXPECT_EQ(window.Form->State(), before);
  EXPECT_TRUE(boxes.empty());
  SetErrorPresenter(nullptr);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  // Set before Qt Multimedia first looks for a server, which it does once.
  QTemporaryDir nowhere;
  qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server"))).toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
