// When the media module is loaded, in a process linked as the program is (without the module's
// libraries): not before the main window's first frame, but right after it; and by a window
// never shown, at its first use of sound files. Each test needs a process of its own, as ctest
// runs it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/error_box.hpp"
#include "app/main_window.hpp"
#include "app/media_libraries.hpp"
#include "app/media_module.hpp"

namespace fourier {
namespace {

using testing_support::kMediaLibraries;
using testing_support::Mapped;

// Notes, at a widget's first paint, whether the module had been looked for and which of its
// libraries were mapped.
class FirstPaint : public QObject {
 public:
  bool Seen = false;
  bool ModuleTried = false;
  QStringList Libraries;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      ModuleTried = MediaModuleTried();
      Libraries = Mapped(kMediaLibraries + QStringList{QLatin1String(kMediaModuleFile)});
    }
    return QObject::eventFilter(watched, event);
  }
};

class MediaLoading : public testing::Test {
 protected:
  void SetUp() override {
    if (MediaModuleTried()) GTEST_SKIP() << "needs a process of its own (ctest runs each test alone)";
    ASSERT_EQ(Mapped(kMediaLibraries), QStringList()) << "the test itself links a media library";
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
  }
  void TearDown() override { SetErrorPresenter(nullptr); }
  std::vector<QString> errors;
};

TEST_F(MediaLoading, TheModuleAndItsLibrariesComeRightAfterTheFirstFrame) {
  MainWindow window;
  FirstPaint first;
  window.Form->Ramka->installEventFilter(&first);
  EXPECT_FALSE(MediaModuleTried()) << "the window loaded the module when it was made";
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return window.MediaChecked(); }));
  ASSERT_TRUE(first.Seen);
  EXPECT_FALSE(first.ModuleTried);
  EXPECT_EQ(first.Libraries, QStringList());
  // Then the module from beside the program, and with it what it links.
  ASSERT_NE(MediaModule(), nullptr) << LoadMediaModule().Reason().toStdString();
  EXPECT_EQ(LoadMediaModule().Path, QCoreApplication::applicationDirPath() + "/" + kMediaModuleFile);
  EXPECT_EQ(Mapped(kMediaLibraries + QStringList{QLatin1String(kMediaModuleFile)}),
            kMediaLibraries + QStringList{QLatin1String(kMediaModuleFile)});
  // The devices were looked at: here there is no sound server, and the window says so.
  EXPECT_FALSE(window.ActionOdtwarzaj->isEnabled());
  EXPECT_EQ(window.SoundProblem->toolTip(), QStringLiteral("Brak urządzenia do odtwarzania dźwięku"));
  EXPECT_TRUE(window.ActionWav->isEnabled());
  EXPECT_TRUE(window.ActionDrukuj->isEnabled());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MediaLoading, AWindowNeverShownLoadsTheModuleForItsFirstWavExport) {
  MainWindow window;
  QTemporaryDir folder;
  const QString csv = folder.filePath(QStringLiteral("data.csv"));
  ASSERT_TRUE(window.ExportTo(MainWindow::Export::Csv, csv));
  EXPECT_FALSE(MediaModuleTried()) << "a CSV export needs no module";
  const QString wav = folder.filePath(QStringLiteral("tone.wav"));
  ASSERT_TRUE(window.ExportTo(MainWindow::Export::Wav, wav));
  EXPECT_TRUE(errors.empty());
  EXPECT_NE(MediaModule(), nullptr);
  EXPECT_EQ(Mapped({QStringLiteral("libsndfile.so")}), QStringList{QStringLiteral("libsndfile.so")});
  QFile file(wav);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // 2 s at 44.1 kHz, 16-bit mono, after the 44 bytes of the header libsndfile writes.
  EXPECT_TRUE(file.read(4) == "RIFF");
  EXPECT_EQ(file.size(), 44 + 2 * 44100 * 2);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // No sound server: a socket where nothing listens.
  QTemporaryDir nowhere;
  qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server"))).toUtf8());
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
