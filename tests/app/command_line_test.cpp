// The command line, read twice: before the display is opened, while Qt's own options are still
// among the arguments and must pass, and after QApplication has taken them out. Anything else
// the program does not know is a mistake (exit code 2) either time, so that it is said also
// where no display can be opened.

#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fourier {
namespace {

struct Case {
  const char* name;
  QStringList arguments;  // after the program's path
  QtOptions qt;
  std::optional<int> exitCode;  // none: the window opens
  const char* language;         // when the window opens
  const char* err;              // a part of the message on standard error, when it ends in a mistake

  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, OpensTheWindowInItsLanguageOrEndsWithTheReason) {
  const Case& c = GetParam();
  // The names in the reasons are compared without their quotes: Qt's words are English, or
  // the language of a translation an earlier test installed, with its own quotes.
  const CommandLine command = ParseCommandLine(QStringList{"/usr/bin/fourier"} + c.arguments, c.qt);
  EXPECT_EQ(command.exitCode, c.exitCode);
  if (!c.exitCode) {
    EXPECT_EQ(command.language, c.language);
    EXPECT_EQ(command.out, "");
    EXPECT_EQ(command.err, "");
  } else {
    EXPECT_EQ(command.out, "");
    EXPECT_TRUE(command.err.startsWith("fourier: ")) << qPrintable(command.err);
    EXPECT_TRUE(command.err.contains(c.err)) << qPrintable(command.err);
    EXPECT_TRUE(command.err.contains("fourier --help")) << qPrintable(command.err);
  }
}

constexpr auto kEarly = QtOptions::Present;
constexpr auto kLate = QtOptions::TakenOut;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(  // Without --lang the language chosen last or the desktop's is spoken (StartLanguage).
        Case{"NothingLeavesTheLanguageOpen", {}, kLate, std::nullopt, "", ""},
        Case{"LangEn", {"--lang", "en"}, kLate, std::nullopt, "en", ""},
        Case{"LangWithEquals", {"--lang=en"}, kLate, std::nullopt, "en", ""},
        Case{"LangPl", {"--lang", "pl"}, kLate, std::nullopt, "pl", ""},
        // Checked before the display is opened, so it is said even without one.
        Case{"UnknownLanguageEarly", {"--lang", "xx"}, kEarly, 2, "", "xx"},
        Case{"LanguagesInAnyCase", {"--lang", "EN"}, kLate, std::nullopt, "en", ""},
        Case{"MixedCasePolish", {"--lang=Pl"}, kLate, std::nullopt, "pl", ""},
        Case{"EmptyLanguage", {"--lang="}, kLate, 2, "", "pl, en"},
        Case{"LangWithoutValueEarly", {"--lang"}, kEarly, 2, "", "--lang"},
        // Qt's options are still there before QApplication: they pass, each as one
        // word, so the letters of -reverse and -stylesheet are not read as -v and -h.
        Case{"QtOptionsPassEarly",
             {"-platform", "xcb", "-reverse", "-stylesheet", "a.qss", "--lang", "en"},
             kEarly,
             std::nullopt,
             "en",
             ""},
        Case{
            "QtOptionsWithEqualsPassEarly", {"-style=fusion", "--platform", "offscreen"}, kEarly, std::nullopt, "", ""},
        // Anything else is a mistake already before the display is opened.
        Case{"UnknownOptionEarly", {"--bogus"}, kEarly, 2, "", "bogus"},
        Case{"UnknownOptionBeforeHelpEarly", {"--bogus", "--help"}, kEarly, 2, "", "bogus"},
        Case{"QtOptionWithoutItsValueEarly", {"-platform"}, kEarly, 2, "", "-platform"},
        // --help and --version take no value: one given is a mistake, not a request.
        Case{"HelpWithAValue", {"--help=foo"}, kEarly, 2, "", "--help"},
        Case{"VersionWithAValue", {"--version=1"}, kEarly, 2, "", "--version"},
        // After QApplication, what is left is the program's alone.
        Case{"UnknownOptionLate", {"--bogus"}, kLate, 2, "", "bogus"},
        Case{"QtOptionLeftOverLate", {"-platform", "xcb"}, kLate, 2, "", "platform"},
        // One file is what the program opens; a second is a mistake.
        Case{"ASecondFileEarly", {"a.fourier", "signal.csv"}, kEarly, 2, "", "signal.csv"},
        Case{"ASecondFileLate", {"a.fourier", "signal.csv"}, kLate, 2, "", "signal.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineFile, TheOneFileIsOpenedOnceQtHasTakenItsOptions) {
  const CommandLine late = ParseCommandLine({"/usr/bin/fourier", "--lang", "en", "lekcja 1.fourier"}, kLate);
  EXPECT_FALSE(late.exitCode);
  EXPECT_EQ(late.file, "lekcja 1.fourier");
  EXPECT_EQ(late.language, "en");
  // Before QApplication the value of a Qt option cannot be told from a file.
  EXPECT_EQ(ParseCommandLine({"/usr/bin/fourier", "-platform", "xcb"}, kEarly).file, "");
}

TEST(CommandLineHelp, ListsEveryOptionUnderTheProgramsNameAndEnds) {
  for (const char* help : {"--help", "-h"}) {
    const CommandLine command = ParseCommandLine({"/usr/bin/fourier", "-platform", "xcb", help}, kEarly);
    EXPECT_EQ(command.exitCode, 0);
    EXPECT_TRUE(command.out.startsWith("Usage: fourier [options] [file]\n")) << qPrintable(command.out);
    for (const char* option : {"--help", "--version", "--lang <language>"}) {
      EXPECT_TRUE(command.out.contains(option)) << option << " missing from:\n" << qPrintable(command.out);
    }
    EXPECT_EQ(command.err, "");
  }
}

// --help speaks the user's language: --lang's, else the one the program would start in.
struct HelpCase {
  const char* name;
  QStringList arguments;
  const char* startLanguage;
  const char* begins;
  const char* mentions;  // a feature's words in that language
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class HelpLanguageTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpLanguageTest, HelpSpeaksTheUsersLanguage) {
  const HelpCase& c = GetParam();
  const CommandLine command = ParseCommandLine(QStringList{"/usr/bin/fourier"} + c.arguments, kEarly, c.startLanguage);
  EXPECT_EQ(command.exitCode, 0);
  EXPECT_TRUE(command.out.startsWith(QString::fromUtf8(c.begins))) << qPrintable(command.out);
  EXPECT_TRUE(command.out.contains(QString::fromUtf8(c.mentions))) << qPrintable(command.out);
  // Every feature in brief: the keys, the menus, the exports and the CSV's columns.
  for (const char* words : {"F1", "F5", "F11", "Ctrl+P", "Ctrl+Z", "Ctrl+1", "Alt+D", "PNG", "SVG", "WAV",
                            "sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg"}) {
    EXPECT_TRUE(command.out.contains(QString::fromUtf8(words))) << words << " missing from:\n"
                                                                << qPrintable(command.out);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpLanguageTest,
    testing::Values(HelpCase{"Polish", {"--help"}, "pl", "Użycie: fourier [opcje] [plik]\n", "Prezentacja"},
                    HelpCase{"English", {"--help"}, "en", "Usage: fourier [options] [file]\n", "Presentation"},
                    HelpCase{"LangWinsOverTheStart",
                             {"--lang", "EN", "--help"},
                             "pl",
                             "Usage: fourier [options] [file]\n",
                             "Full screen"},
                    HelpCase{"LangPolishOnAnEnglishDesktop",
                             {"--help", "--lang=pl"},
                             "en",
                             "Użycie: fourier [opcje] [plik]\n",
                             "Pełny ekran"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineMistakes, QtsReasonsSpeakTheUsersLanguageToo) {
  // Qt's words from Debian's qt6-translations-l10n, the frame from the program's own.
  const CommandLine polish = ParseCommandLine({"/usr/bin/fourier", "--bogus"}, kEarly, "pl");
  EXPECT_EQ(polish.exitCode, 2);
  EXPECT_EQ(polish.err, QStringLiteral("fourier: Nieznana opcja \"bogus\".\nWięcej: „fourier --help”.\n"));
  // --lang read before the mistake chooses the language.
  const CommandLine english = ParseCommandLine({"/usr/bin/fourier", "--lang=EN", "--help=1"}, kEarly, "pl");
  EXPECT_EQ(english.exitCode, 2);
  EXPECT_TRUE(english.err.endsWith(QStringLiteral("\nTry 'fourier --help' for more information.\n")))
      << qPrintable(english.err);
}

TEST(CommandLineMistakes, ASecondFileIsRefusedInTheUsersLanguage) {
  const CommandLine command = ParseCommandLine({"/usr/bin/fourier", "a.fourier", "b.csv"}, kEarly, "pl");
  EXPECT_EQ(command.exitCode, 2);
  EXPECT_EQ(command.err, QStringLiteral("fourier: Nieoczekiwany argument „b.csv”: jeden plik naraz.\n"
                                        "Więcej: „fourier --help”.\n"));
}

}  // namespace
}  // namespace fourier
