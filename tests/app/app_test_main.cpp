// The window tests run on Qt's offscreen platform at 96 dpi, with one application object and
// no sound device, in a process set up as the program's own.
// no sound device, and settings of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/process_setup.hpp"

namespace {

// Every test starts with nothing remembered, as a first run does, whichever ran before it.
class ForgetSettings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { QSettings().clear(); }
};

}  // namespace

int main(int argc, char* argv[]) {
  fourier::SetUpProcess();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // No sound: a socket where no server listens, so that pressing play makes no noise on a
  // developer's desktop and the play action is the same on every machine.
  QTemporaryDir nowhere;
  qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server"))).toUtf8());
  // The recent files and other settings in a folder of the run's own, not the user's.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
  return RUN_ALL_TESTS();
}
