// The program without its media module, or with a broken one: the loader says what it found
// and why it has no module, and the window goes on without sound, recording, WAV export and
// printing, each disabled with the reason, while everything else works. The program's module
// is looked for in an empty folder here (LookForMediaModuleIn, before anything loads it).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/error_box.hpp"
#include "app/language.hpp"
#include "app/lesson_document.hpp"
#include "app/main_window.hpp"
#include "app/media_libraries.hpp"
#include "app/media_module.hpp"
#include "dsp/tone.hpp"
#include "dsp/wav_bytes.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

const QString kMissing =
    QStringLiteral("Brak modułu dźwięku i druku fourier_media.so: dźwięk, nagrania i drukowanie są niedostępne");

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folders a case looks in, made in `scratch`.
struct LoadCase {
  const char* name;
  std::function<QStringList(const QDir& scratch)> folders;
  MediaModuleLoad::Problem expected;
  const char* found;  // the folder of the file reported, under scratch; "" for none
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// A folder with a file of the module's name that is no shared object.
QString Garbage(const QDir& scratch) {
  scratch.mkpath(QStringLiteral("garbage"));
  Write(scratch.filePath(QStringLiteral("garbage/fourier_media.so")), "not a shared object");
  return scratch.filePath(QStringLiteral("garbage"));
}
// A folder holding a Qt plugin of another kind under the module's name: Qt's GIF reader.
QString Foreign(const QDir& scratch) {
  scratch.mkpath(QStringLiteral("foreign"));
  QFile::copy(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqgif.so"),
              scratch.filePath(QStringLiteral("foreign/fourier_media.so")));
  return scratch.filePath(QStringLiteral("foreign"));
}
QString Empty(const QDir& scratch) {
  scratch.mkpath(QStringLiteral("empty"));
  return scratch.filePath(QStringLiteral("empty"));
}
// The module built beside this test.
QString Real(const QDir&) { return QCoreApplication::applicationDirPath(); }

class MediaModuleLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(MediaModuleLoadTest, FindsTheFirstFileOfTheModulesNameAndSaysWhatIsWrongWithIt) {
  const LoadCase& c = GetParam();
  QTemporaryDir scratch;
  const QDir dir(scratch.path());
  const QString current = QDir::currentPath();
  // A broken module in the current folder: never looked at.
  QDir::setCurrent(Garbage(dir));
  const MediaModuleLoad load = LoadMediaModuleFrom(c.folders(dir));
  QDir::setCurrent(current);
  EXPECT_EQ(load.What, c.expected) << load.Reason().toStdString();
  EXPECT_EQ(load.Module != nullptr, c.expected == MediaModuleLoad::Problem::None);
  const QString found = QString::fromLatin1(c.found);
  EXPECT_EQ(load.Path,
            found.isEmpty()
                ? QString()
                : QDir(found == "real" ? Real(dir) : dir.filePath(found)).filePath(QLatin1String(kMediaModuleFile)));
  EXPECT_EQ(load.Reason().isEmpty(), c.expected == MediaModuleLoad::Problem::None);
  if (c.expected == MediaModuleLoad::Problem::Unloadable) {
    EXPECT_FALSE(load.Detail.isEmpty());
  }
}

using Problem = MediaModuleLoad::Problem;
INSTANTIATE_TEST_SUITE_P(
    Folders, MediaModuleLoadTest,
    testing::Values(
        LoadCase{"NoFolder", [](const QDir&) { return QStringList(); }, Problem::Missing, ""},
        LoadCase{"AnEmptyFolder", [](const QDir& d) { return QStringList{Empty(d)}; }, Problem::Missing, ""},
        LoadCase{"AFileThatIsNoSharedObject", [](const QDir& d) { return QStringList{Garbage(d)}; },
                 Problem::Unloadable, "garbage"},
        LoadCase{"AnotherQtPlugin", [](const QDir& d) { return QStringList{Foreign(d)}; }, Problem::Foreign, "foreign"},
        // The first file found is the one reported, even with a good one in a later folder.
        LoadCase{"ABrokenOneBeforeTheRealOne",
                 [](const QDir& d) {
                   return QStringList{Garbage(d), Real(d)};
                 },
                 Problem::Unloadable, "garbage"},
        // The installed program's folder comes second, after the program's own.
        LoadCase{"TheRealOneInTheSecondFolder",
                 [](const QDir& d) {
                   return QStringList{Empty(d), Real(d)};
                 },
                 Problem::None, "real"}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(MediaModuleFolders, TheProgramsOwnFolderThenItsPrivateFolderOfTheInstallation) {
  // Installed in bin/, the program finds the module in lib/<triplet>/fourier/ of the same prefix.
  EXPECT_EQ(MediaModuleFolders(QStringLiteral(FOURIER_TEST_BINDIR)),
            (QStringList{QStringLiteral(FOURIER_TEST_BINDIR), QStringLiteral(FOURIER_TEST_MEDIA_DIR)}));
}

class MissingModuleWindow : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->MediaChecked(); }));
  }
  void TearDown() override {
    main.reset();
    SetLanguage(QStringLiteral("pl"));
    SetErrorPresenter(nullptr);
  }
  std::unique_ptr<MainWindow> main;
  std::vector<QString> errors;
};

TEST_F(MissingModuleWindow, SoundRecordingWavExportAndPrintingAreDisabledAndTheStatusBarSaysWhy) {
  ASSERT_EQ(LoadMediaModule().What, MediaModuleLoad::Problem::Missing);
  for (QAction* action : {main->ActionOdtwarzaj, main->ActionNagraj, main->ActionWav, main->ActionDrukuj}) {
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(action->statusTip(), kMissing) << action->text().toStdString();
  }
  EXPECT_TRUE(main->SoundProblem->isVisible());
  EXPECT_EQ(main->SoundProblem->text(), QStringLiteral("Bez dźwięku"));
  EXPECT_EQ(main->SoundProblem->toolTip(), kMissing);
  EXPECT_EQ(main->statusBar()->currentMessage(), kMissing);
  // Asked directly, each says no, without a box; the recording of a file cannot be opened.
  EXPECT_FALSE(main->Sound->Available());
  EXPECT_FALSE(main->Sound->Play(SignalSpectrum(main->Form->State())));
  EXPECT_FALSE(main->Sound->Playing());
  EXPECT_FALSE(main->Mic->Start());
  EXPECT_TRUE(errors.empty());
  QTemporaryDir folder;
  const QString wav = folder.filePath(QStringLiteral("tone.wav"));
  EXPECT_FALSE(main->ExportTo(MainWindow::Export::Wav, wav));
  EXPECT_FALSE(QFile::exists(wav));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(QDir::toNativeSeparators(wav), kMissing));
  const std::vector<double> samples(4410, 0.25);
  const std::vector<uint8_t> bytes = WavBytes(samples, 44100);
  const QString recording = folder.filePath(QStringLiteral("voice.wav"));
  ASSERT_TRUE(
      Write(recording, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))));
  const Document before = main->Form->State();
  EXPECT_FALSE(main->OpenPath(recording));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1],
            QStringLiteral("Nie można otworzyć pliku „%1”: %2").arg(QDir::toNativeSeparators(recording), kMissing));
  EXPECT_EQ(main->Form->State(), before);
  // None of the module's libraries came in some other way.
  EXPECT_EQ(testing_support::Mapped(testing_support::kMediaLibraries), QStringList());
}

TEST_F(MissingModuleWindow, EverythingElseWorks) {
  TF_FFT& form = *main->Form;
  QTest::mouseClick(form.Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form.RBp, Qt::LeftButton);
  QTest::mouseClick(form.Kl_plus, Qt::LeftButton);
  EXPECT_FALSE(form.State().Zeroed);
  EXPECT_TRUE(main->ActionCofnij->isEnabled());
  QTemporaryDir folder;
  EXPECT_TRUE(main->ExportTo(MainWindow::Export::Csv, folder.filePath(QStringLiteral("data.csv"))));
  EXPECT_TRUE(main->ExportTo(MainWindow::Export::Png, folder.filePath(QStringLiteral("picture.png"))));
  EXPECT_TRUE(main->ExportTo(MainWindow::Export::Svg, folder.filePath(QStringLiteral("picture.svg"))));
  EXPECT_TRUE(main->Files->SaveTo(folder.filePath(QStringLiteral("lekcja.fourier"))));
  const Document saved = form.State();
  QTest::mouseClick(form.Kl_zero, Qt::LeftButton);
  EXPECT_TRUE(main->OpenPath(folder.filePath(QStringLiteral("lekcja.fourier"))));
  EXPECT_EQ(form.State(), saved);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MissingModuleWindow, TheReasonSpeaksTheLanguageChosen) {
  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  const QString english = QStringLiteral(
      "The sound and print module fourier_media.so is missing: sound, recordings and printing are unavailable");
  for (QAction* action : {main->ActionOdtwarzaj, main->ActionNagraj, main->ActionWav, main->ActionDrukuj}) {
    EXPECT_EQ(action->statusTip(), english) << action->text().toStdString();
  }
  EXPECT_EQ(main->SoundProblem->toolTip(), english);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QTemporaryDir empty;
  fourier::LookForMediaModuleIn({empty.path()});
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
