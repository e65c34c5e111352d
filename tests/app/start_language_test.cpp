// The language the program starts in and remembers: the command line's, else the user's last
// choice, else the desktop's; and Qt's own dialogs speak it too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "app/error_box.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/user_settings.hpp"

namespace fourier {
namespace {

struct StartCase {
  const char* name;
  QLocale::Language desktop;
  const char* stored;  // the choice remembered from a run before; "" for none
  const char* given;   // --lang; "" for none
  const char* shown;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartLanguageTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartLanguageTest, TheCommandLineThenTheLastChoiceThenTheDesktop) {
  const StartCase& c = GetParam();
  EXPECT_EQ(StartLanguage(QString::fromUtf8(c.given), QString::fromUtf8(c.stored), QLocale(c.desktop)),
            QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Choices, StartLanguageTest,
                         testing::Values(
                             // The first start follows the desktop: Polish for Polish, English for anything else.
                             StartCase{"PolishDesktop", QLocale::Polish, "", "", "pl"},
                             StartCase{"EnglishDesktop", QLocale::English, "", "", "en"},
                             StartCase{"GermanDesktopGetsEnglish", QLocale::German, "", "", "en"},
                             StartCase{"CDesktopGetsEnglish", QLocale::C, "", "", "en"},
                             // Then the user's choice, whatever the desktop.
                             StartCase{"StoredEnglishOnAPolishDesktop", QLocale::Polish, "en", "", "en"},
                             StartCase{"StoredPolishOnAnEnglishDesktop", QLocale::English, "pl", "", "pl"},
                             // A stored code this version has no translation for is passed over.
                             StartCase{"StoredUnknownFallsToTheDesktop", QLocale::Polish, "xx", "", "pl"},
                             // --lang above all, in any case.
                             StartCase{"LangOverTheStoredChoice", QLocale::Polish, "pl", "en", "en"},
                             StartCase{"LangInCapitals", QLocale::English, "en", "PL", "pl"},
                             StartCase{"LangOverTheDesktop", QLocale::German, "", "En", "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

class RememberedLanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    SetErrorPresenter([](const QString&, const QString&) {});
  }
  void TearDown() override {
    SetLanguage(QStringLiteral("pl"));
    QSettings().clear();
    SetErrorPresenter(nullptr);
  }
};

TEST_F(RememberedLanguageTest, TheMenusChoiceIsTheNextStartsLanguage) {
  {
    MainWindow first;
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    QAction* english = nullptr;
    for (QAction* action : first.MenuJezyk->actions()) {
      if (action->data().toString() == QLatin1String("en")) english = action;
    }
    ASSERT_NE(english, nullptr);
    english->trigger();
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
  }
  // The next run on a Polish desktop, without --lang: English, as chosen.
  const QString next = StartLanguage(QString(), StoredLanguage(), QLocale(QLocale::Polish));
  EXPECT_EQ(next, QStringLiteral("en"));
  ASSERT_TRUE(SetLanguage(next));
  MainWindow second;
  EXPECT_EQ(second.MenuPlik->title(), QStringLiteral("&File"));
}

TEST_F(RememberedLanguageTest, TheWindowsPlaceSizeViewAndExportFolderComeBack) {
  const QRect place(120, 90, 700, 560);
  {
    MainWindow first;
    first.setGeometry(place);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    first.ActionFaza->trigger();
    first.close();  // closing remembers the place
  }
  StoreExportFolder(QStringLiteral("/tmp/lekcje"));
  MainWindow second;
  second.Restore();
  EXPECT_EQ(second.geometry(), place);
  // Restored or fitted, the window keeps no smaller than its controls need.
  EXPECT_GE(second.minimumWidth(), TF_FFT::kLeastBoxWidth + second.Form->Panel1->width());
  EXPECT_GE(second.minimumHeight(), second.Form->Panel1->y() + second.Form->Panel1->height());
  EXPECT_EQ(second.Form->View(), ChartView::Phase);
  EXPECT_TRUE(second.ActionFaza->isChecked());
  EXPECT_EQ(StoredExportFolder(), QStringLiteral("/tmp/lekcje"));
}

// A size remembered from a larger screen, or written into the settings by anyone, opens fitted to
// this screen as a first start does, never larger than it.
TEST_F(RememberedLanguageTest, AWindowRememberedLargerThanTheScreenOpensFittedToIt) {
  for (const QSize remembered : {QSize(1669, 500), QSize(700, 1300), QSize(32767, 32767)}) {
    {
      MainWindow first;  // never shown: its geometry is what the settings hold
      first.setGeometry(QRect(QPoint(30, 60), remembered));
      first.Remember();
    }
    MainWindow second;
    second.Restore();
    const QRect available = second.screen()->availableGeometry();
    EXPECT_LE(second.width(), available.width()) << remembered.width() << " x " << remembered.height();
    EXPECT_LE(second.height(), available.height()) << remembered.width() << " x " << remembered.height();
    EXPECT_GE(second.width(), second.minimumWidth());
    EXPECT_GE(second.height(), second.minimumHeight());
  }
}

// The buttons of Qt's own boxes and dialogs (Tak/Nie, Anuluj) in the window's language, from
// Debian's qt6-translations-l10n.
struct ButtonCase {
  const char* name;
  const char* language;
  QDialogButtonBox::StandardButton button;
  const char* text;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class QtButtonsTest : public testing::TestWithParam<ButtonCase> {
 protected:
  void TearDown() override { SetLanguage(QStringLiteral("pl")); }
};

TEST_P(QtButtonsTest, QtsOwnButtonsSpeakTheWindowsLanguage) {
  ASSERT_TRUE(SetLanguage(QString::fromUtf8(GetParam().language)));
  QDialogButtonBox box(GetParam().button);
  EXPECT_EQ(box.button(GetParam().button)->text(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Buttons, QtButtonsTest,
                         testing::Values(ButtonCase{"YesInPolish", "pl", QDialogButtonBox::Yes, "&Tak"},
                                         ButtonCase{"NoInPolish", "pl", QDialogButtonBox::No, "&Nie"},
                                         ButtonCase{"CancelInPolish", "pl", QDialogButtonBox::Cancel, "Anuluj"},
                                         ButtonCase{"YesInEnglish", "en", QDialogButtonBox::Yes, "&Yes"},
                                         ButtonCase{"CancelInEnglish", "en", QDialogButtonBox::Cancel, "Cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
