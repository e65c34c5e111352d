// A lesson's fields: every double through its 16 hexadecimal digits and back bit for bit, a
// lesson through its fields and back, and each kind of bad field refused with its path.

#include "session/lesson_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace fourier {
namespace {

using Kind = LessonProblem::Kind;
using Limits = std::numeric_limits<double>;

// A double's 64 bits, by memcpy: this test runs in the browser build too, whose libc++ 14 has
// no std::bit_cast.
uint64_t BitsOf(double value) {
  // Comparing values would not do here: -0.0 == 0.0 is true although the sign bits differ, and a
  // NaN is not equal even to itself.
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Each value goes through HexOfDouble and back through DoubleOfHex, and the two ends are compared
// as bits, so a lost sign of zero or a changed NaN payload fails too.
TEST(LessonFile, EveryDoubleKeepsItsBitsThroughItsDigits) {
  // Infinity and NaN belong here because the digits themselves can hold them; it is LessonOf that
  // refuses them, as the NotFinite cases below expect.
  for (const double value : {0.0, -0.0, Limits::denorm_min(), -Limits::denorm_min(), Limits::min(), Limits::max(),
                             Limits::lowest(), Limits::epsilon(), 1.0 / 3, Limits::infinity(), Limits::quiet_NaN()}) {
    const std::string digits = HexOfDouble(value);
    ASSERT_EQ(digits.size(), 16u);
    const std::optional<double> back = DoubleOfHex(digits);
    // Fatal, since the next line dereferences the optional, which is undefined when it is empty.
    ASSERT_TRUE(back);
    EXPECT_EQ(BitsOf(*back), BitsOf(value)) << digits;
  }
  // Fixed digits pin the order, which a round trip alone would not: the sign and exponent come
  // first. 1.0 has the biased exponent 1023 = 3ff and a zero fraction; -0.0 has only the top bit
  // set.
  EXPECT_EQ(HexOfDouble(1.0), "3ff0000000000000");
  EXPECT_EQ(HexOfDouble(-0.0), "8000000000000000");
  EXPECT_EQ(DoubleOfHex("3FF0000000000000"), 1.0);
  // Exactly sixteen hexadecimal digits are taken and nothing else. A general parser such as
  // strtoull in base 16 would skip the leading space and accept the 0x.
  for (const char* bad : {"", "3ff", "3ff00000000000000", "3ff000000000000g", " 3ff000000000000", "0x3ff0000000000"}) {
    EXPECT_FALSE(DoubleOfHex(bad)) << bad;
  }
}

// Both the round trip and the bad fields start from this lesson, so it must stay valid: otherwise
// a case below could be refused for something other than the field it spoils.
SavedLesson AnyLesson() {
  SavedLesson lesson;
  for (int i = 1; i <= 256; ++i) {
    // The exponent runs from -20 to 19 (i = 40 gives -20, i = 39 gives 19), and in the spectrum
    // from 199 down to -56, so a format that rounds or has a narrow range would show.
    lesson.Document.Signal[i] = std::sin(i * 0.7) * std::pow(10.0, i % 40 - 20);
    lesson.Document.Spectrum[i] = std::cos(i * 0.3) * std::pow(10.0, 200 - i);
  }
  // These overwrite computed elements with edge values. All are finite, because a lesson holding
  // an infinity or a NaN is refused.
  lesson.Document.Signal[1] = -0.0;
  lesson.Document.Signal[2] = Limits::denorm_min();
  lesson.Document.Signal[3] = Limits::max();
  lesson.Document.Spectrum[256] = Limits::lowest();
  lesson.Document.Zeroed = true;
  lesson.Generator = {73, false, false, true};
  lesson.View = ChartView::Decibel;
  return lesson;
}

TEST(LessonFile, ALessonComesBackFromItsFieldsBitForBit) {
  const SavedLesson lesson = AnyLesson();
  const auto back = LessonOf(FieldsOf(lesson));
  // Fatal, because std::get on the other alternative would throw and hide the failed expectation.
  ASSERT_TRUE(std::holds_alternative<SavedLesson>(back));
  const SavedLesson& read = std::get<SavedLesson>(back);
  // Element by element: a memcmp of the whole Document would read the padding after Zeroed,
  // whose bytes are no part of the value (they differ in the browser build).
  EXPECT_EQ(read.Document.Zeroed, lesson.Document.Zeroed);
  for (int i = TSampleArray::kLow; i <= TSampleArray::kHigh; ++i) {
    EXPECT_EQ(BitsOf(read.Document.Signal[i]), BitsOf(lesson.Document.Signal[i])) << "signal " << i;
    EXPECT_EQ(BitsOf(read.Document.Spectrum[i]), BitsOf(lesson.Document.Spectrum[i])) << "spectrum " << i;
  }
  EXPECT_EQ(read.Generator.Position, 73);
  EXPECT_FALSE(read.Generator.Sine || read.Generator.Square);
  EXPECT_TRUE(read.Generator.Impulses);
  EXPECT_EQ(read.View, ChartView::Decibel);
}

// One way to spoil a good lesson and the whole problem expected for it: the kind, the field's
// path, then the element counted from 1 (0 when no element is to blame) and the offending number
// or count.
struct BadField {
  const char* name;
  std::function<void(LessonFields&)> spoil;
  LessonProblem problem;
  // GoogleTest finds this by argument-dependent lookup and prints the case by its name.
  friend void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }
};

class LessonBadFieldTest : public testing::TestWithParam<BadField> {};

TEST_P(LessonBadFieldTest, IsRefusedWithItsPath) {
  LessonFields fields = FieldsOf(AnyLesson());
  GetParam().spoil(fields);
  const auto read = LessonOf(fields);
  ASSERT_TRUE(std::holds_alternative<LessonProblem>(read));
  // The whole problem is compared, so a right kind with a wrong path, element or number fails as
  // well.
  EXPECT_EQ(std::get<LessonProblem>(read), GetParam().problem);
}

// A list of count equal entries. Given well-formed digits, its length is the only thing wrong with
// it.
StringList Digits(int count, const char* each) { return {std::vector<std::optional<std::string>>(static_cast<std::size_t>(count), std::string(each))}; }

// A default Field stands for an absent one and Mistyped() for one of the wrong type. Items count
// from 0 but problems from 1, so spoiling Items[9] is reported as element 10. The limits are tried
// from just outside: 255 and 257 entries around 256, position 101, versions 0 and 2 around 1. A
// missing format is NotALesson rather than Missing. The NaN and infinity digits are well formed,
// so they are refused as NotFinite, whereas "0.5" is NotANumber.
INSTANTIATE_TEST_SUITE_P(
    Fields, LessonBadFieldTest,
    testing::Values(
        BadField{"NotAnObject", [](LessonFields& f) { f.Object = false; }, {Kind::NotALesson, "format"}},
        BadField{"AnotherFormat", [](LessonFields& f) { f.Format.Value = "fourier-lessons"; }, {Kind::NotALesson, "format"}},
        BadField{"NoFormat", [](LessonFields& f) { f.Format = {}; }, {Kind::NotALesson, "format"}},
        BadField{"NewerVersion", [](LessonFields& f) { f.Version.Value = 2; }, {Kind::NewerVersion, "version", 0, 2}},
        BadField{"VersionZero", [](LessonFields& f) { f.Version.Value = 0; }, {Kind::BadVersion, "version", 0, 0}},
        BadField{"FractionalVersion", [](LessonFields& f) { f.Version.Value = 1.5; }, {Kind::BadVersion, "version", 0, 1.5}},
        BadField{"VersionAsText", [](LessonFields& f) { f.Version = Field<double>::Mistyped(); }, {Kind::WrongType, "version"}},
        BadField{"NoZeroed", [](LessonFields& f) { f.Zeroed = {}; }, {Kind::Missing, "document.zeroed"}},
        BadField{"NoSignal", [](LessonFields& f) { f.Signal = {}; }, {Kind::Missing, "document.signal"}},
        BadField{"SignalNotAList", [](LessonFields& f) { f.Signal = Field<StringList>::Mistyped(); }, {Kind::WrongType, "document.signal"}},
        BadField{"ShortSignal", [](LessonFields& f) { f.Signal.Value = Digits(255, "0000000000000000"); }, {Kind::WrongCount, "document.signal", 0, 255}},
        BadField{"LongSpectrum", [](LessonFields& f) { f.Spectrum.Value = Digits(257, "0000000000000000"); }, {Kind::WrongCount, "document.spectrum", 0, 257}},
        BadField{"ANumberAsDecimals", [](LessonFields& f) { f.Signal.Value.Items[9] = "0.5"; }, {Kind::NotANumber, "document.signal", 10}},
        BadField{"ANumberNotAString", [](LessonFields& f) { f.Spectrum.Value.Items[0] = std::nullopt; }, {Kind::NotANumber, "document.spectrum", 1}},
        BadField{"NaN", [](LessonFields& f) { f.Signal.Value.Items[255] = "7ff8000000000000"; }, {Kind::NotFinite, "document.signal", 256}},
        BadField{"Infinity", [](LessonFields& f) { f.Spectrum.Value.Items[4] = "fff0000000000000"; }, {Kind::NotFinite, "document.spectrum", 5}},
        BadField{"UnknownWaveform", [](LessonFields& f) { f.Waveform.Value = "triangle"; }, {Kind::UnknownValue, "generator.waveform"}},
        BadField{"PositionPastTheScrollBar", [](LessonFields& f) { f.Position.Value = 101; }, {Kind::UnknownValue, "generator.position", 0, 101}},
        BadField{"FractionalPosition", [](LessonFields& f) { f.Position.Value = 0.5; }, {Kind::UnknownValue, "generator.position", 0, 0.5}},
        BadField{"NoView", [](LessonFields& f) { f.View = {}; }, {Kind::Missing, "view"}},
        BadField{"UnknownView", [](LessonFields& f) { f.View.Value = "Amplitude"; }, {Kind::UnknownValue, "view"}}),
    [](const testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fourier
