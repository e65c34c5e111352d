// The default handler's box: its text, its caption, its language, and that a handler's failure
// reaches it once, after the paint event when it happened while painting.

#include "app/error_box.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/language.hpp"
#include "platform/errors.hpp"

namespace fourier {
namespace {

TEST(ErrorBoxText, AppendsAStopWhenTheLastCharacterSortsAfterIt) {
  EXPECT_EQ(ErrorBoxText("Range check error"), "Range check error.");
  EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxText("Done."), "Done.");
  EXPECT_EQ(ErrorBoxText("Stop!"), "Stop!");  // '!' sorts before '.'
  EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(ErrorBoxCaption, IsTheProgramNameCapitalised) {
  EXPECT_EQ(ApplicationTitle("/usr/local/bin/fourier"), "Fourier");
  EXPECT_EQ(ApplicationTitle("C:/Programs/FOURIER.EXE"), "Fourier");
  EXPECT_EQ(ApplicationTitle("/opt/my.fourier.app"), "My");  // everything from the first "."
  EXPECT_EQ(ApplicationTitle("/opt/.hidden"), "");
}

class RunGuardedTest : public testing::Test {
 protected:
  RunGuardedTest() {
    SetErrorPresenter([this](const QString& caption, const QString& text) { shown.push_back({caption, text}); });
  }
  ~RunGuardedTest() override { SetErrorPresenter(nullptr); }

  std::vector<std::pair<QString, QString>> shown;
};

TEST_F(RunGuardedTest, AFailingHandlerEndsThereAndShowsOneBox) {
  bool after = false;
  RunGuarded([&] {
    throw EOverflow();
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, ApplicationTitle(QCoreApplication::applicationFilePath()));
  EXPECT_EQ(shown[0].second, "Floating point overflow.");
  RunGuarded([] {});
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(RunGuardedTest, InsideAPaintEventTheBoxWaitsUntilTheEventReturns) {
  RunGuarded([] { throw ERangeError(); }, /*insidePaintEvent=*/true);
  EXPECT_TRUE(shown.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Range check error.");
}

// The program's own refusal is said in the language spoken; the runtime's fixed texts are the
// same in every language.
TEST_F(RunGuardedTest, TheProgramsOwnRefusalIsTranslatedAndTheRuntimesTextsAreNot) {
  RunGuarded([] { throw EHarmonicTooSmall(); });
  ASSERT_TRUE(SetLanguage(QStringLiteral("en")));
  RunGuarded([] { throw EHarmonicTooSmall(); });
  RunGuarded([] { throw EOverflow(); });
  SetLanguage(QStringLiteral("pl"));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].second.toStdString(), "Harmoniczna jest zbyt mała, by odbudować sygnał.");
  EXPECT_EQ(shown[1].second.toStdString(), "The harmonic is too small to rebuild the signal.");
  EXPECT_EQ(shown[2].second.toStdString(), "Floating point overflow.");
}

}  // namespace
}  // namespace fourier
