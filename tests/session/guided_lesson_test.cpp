// Guided lessons: each shipped lesson played to its end by a scripted learner through the
// session's calls, and the faults a hand-written lesson file can have, each reported.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "session/lesson_texts.hpp"
#include "session/session_fixture.hpp"

namespace fourier {
namespace {

Lesson Shipped(const char* file) {
  std::ifstream in(std::string(FOURIER_LESSONS_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = ParseLesson(text.str());
  if (auto* error = std::get_if<LessonError>(&parsed)) {
    ADD_FAILURE() << file << ": " << error->Reason << " (step " << error->Step << ", " << error->Detail << ")";
    return {};
  }
  return std::get<Lesson>(parsed);
}

class GuidedLessonTest : public SessionTest {
 public:
  // Does one thing a learner is asked to and checks that the lesson moved on to `step`.
  void Then(const std::function<void()>& act, int step) {
    act();
    EXPECT_EQ(session.LessonStep(), step) << "after the move to step " << step;
  }
  GeneratorControls generator;
  void Generator(const std::function<void(GeneratorControls&)>& change) {
    change(generator);
    session.RysujSinus(generator);
  }
};

TEST_F(GuidedLessonTest, TheSquareWavesSeriesIsPlayedToItsEnd) {
  Begin();
  session.StartLesson(Shipped("1-szereg-fouriera.json"));
  ASSERT_EQ(session.LessonStep(), 0);
  Then([&] { session.Zeruj(); }, 1);
  Then([&] { Generator([](GeneratorControls& g) { g.Sine = false, g.Square = true; }); }, 2);
  Then([&] { Generator([](GeneratorControls& g) { g.Position = 100; }); }, 3);
  Then([&] { session.Dodaj(); }, 4);
  Then([&] { Click(OnHarmonic(5)); }, 4);  // not the one asked for: the step waits
  Then([&] { Click(OnHarmonic(3)); }, 6);  // 3 and 5 are gone now: two steps at once
  Then([&] { Click(OnHarmonic(7)); }, 7);
  EXPECT_FALSE(session.LessonDone());  // the last step is to read
  session.LessonNext();
  EXPECT_TRUE(session.LessonDone());
  session.LessonBack();
  EXPECT_EQ(session.LessonStep(), 7);
}

TEST_F(GuidedLessonTest, LeakageAndWindowsArePlayedToTheirEnd) {
  Begin();
  session.StartLesson(Shipped("2-przeciek-widma.json"));
  // The generator starts with the sine at 67, as the second step asks: it is passed at once.
  Then([&] { session.Zeruj(); }, 2);
  Then([&] { session.Dodaj(); }, 3);
  Then([&] { Generator([](GeneratorControls& g) { g.SnapPeriod = true; }); }, 4);
  Then([&] { session.Zeruj(); }, 4);
  Then([&] { session.Dodaj(); }, 5);
  Then([&] { Generator([](GeneratorControls& g) { g.SnapPeriod = false; }); }, 5);
  Then([&] {
    session.Zeruj();
    session.Dodaj();
  }, 6);
  Then([&] { session.SetWindow(WindowFunction::Hann); }, 7);
  Then([&] { session.SetWindow(WindowFunction::Rectangular); }, 8);
  EXPECT_TRUE(session.LessonDone());
}

TEST_F(GuidedLessonTest, PhaseAndShapeArePlayedToTheirEnd) {
  Begin();
  session.StartLesson(Shipped("3-faza.json"));
  Then([&] { session.Zeruj(); }, 1);
  Then([&] {
    Generator([](GeneratorControls& g) { g.Sine = false, g.Square = true, g.Position = 100; });
    session.Dodaj();
  }, 2);
  Then([&] { session.SetView(ChartView::Phase); }, 3);
  // In the phase view a click sets the phase by its height: near the box's top, about +150°.
  Then([&] { Click(OnHarmonic(3, 140)); }, 4);
  Then([&] { session.SetView(ChartView::Amplitude); }, 5);
  session.LessonNext();
  EXPECT_TRUE(session.LessonDone());
  session.EndLesson();
  EXPECT_EQ(session.CurrentLesson(), nullptr);
}

TEST(ShippedLessons, EveryTextIsMarkedForTranslation) {
  const auto& marked = LessonTexts();
  for (const char* file : {"1-szereg-fouriera.json", "2-przeciek-widma.json", "3-faza.json"}) {
    const Lesson lesson = Shipped(file);
    std::vector<std::string> texts{lesson.Title};
    for (const LessonStep& step : lesson.Steps) texts.push_back(step.Text);
    for (const std::string& text : texts) {
      EXPECT_NE(std::find_if(marked.begin(), marked.end(), [&](const char* m) { return text == m; }), marked.end())
          << file << ": " << text;
    }
  }
}

// A teacher's file with one fault each: the reason, the step it is in, and what it names.
struct FaultCase {
  const char* name;
  const char* text;
  const char* reason;
  int step;
  const char* detail;
};

class LessonFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(LessonFaultTest, IsReportedWithItsReason) {
  auto parsed = ParseLesson(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<LessonError>(parsed));
  const LessonError& error = std::get<LessonError>(parsed);
  EXPECT_STREQ(error.Reason, GetParam().reason);
  EXPECT_EQ(error.Step, GetParam().step);
  if (GetParam().detail != nullptr) {
    EXPECT_EQ(error.Detail, GetParam().detail);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LessonFaultTest,
    testing::Values(
        FaultCase{"NotJson", "{ \"title\": ", "to nie jest poprawny JSON (%2)", 0, nullptr},
        FaultCase{"Empty", "", "to nie jest poprawny JSON (%2)", 0, nullptr},
        FaultCase{"NotAnObject", "[1, 2]", "to nie jest obiekt lekcji", 0, nullptr},
        FaultCase{"NoTitle", R"({"steps": [{"text": "a"}]})", "brak tytułu", 0, nullptr},
        FaultCase{"NoSteps", R"({"title": "t", "steps": []})", "brak kroków", 0, nullptr},
        FaultCase{"UnknownField", R"({"title": "t", "steps": [{"text": "a"}], "autor": "x"})", "nieznane pole „%2”", 0,
                  "autor"},
        FaultCase{"StepWithoutText", R"({"title": "t", "steps": [{"text": "a"}, {"control": "RBp"}]})",
                  "krok %1: brak tekstu", 2, nullptr},
        FaultCase{"UnknownControl", R"({"title": "t", "steps": [{"text": "a", "control": "Kl_minus"}]})",
                  "krok %1: nieznana kontrolka „%2”", 1, "Kl_minus"},
        FaultCase{"UnknownCondition", R"({"title": "t", "steps": [{"text": "a", "until": {"colour": 1}}]})",
                  "krok %1: nieznany warunek „%2”", 1, "colour"},
        FaultCase{"HarmonicOutOfRange", R"({"title": "t", "steps": [{"text": "a", "until": {"absent": 128}}]})",
                  "krok %1: zła wartość warunku „%2”", 1, "absent"},
        FaultCase{"UnknownWaveform", R"({"title": "t", "steps": [{"text": "a", "until": {"waveform": "noise"}}]})",
                  "krok %1: zła wartość warunku „%2”", 1, "waveform"},
        FaultCase{"UntilNotAnObject", R"({"title": "t", "steps": [{"text": "a", "until": true}]})",
                  "krok %1: „until” nie jest obiektem", 1, nullptr}),
    [](const auto& info) { return info.param.name; });

// Files no teacher writes but the program must survive: each is refused with its reason, never
// with an exception, and what the reason quotes is a short excerpt on one line, whatever the
// file holds. (A mebibyte is the largest lesson; the lesson, its steps, a step and what the step
// holds may be 32 containers deep.)
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
std::string StepWith(const std::string& field) { return R"({"title": "t", "steps": [{"text": "a", )" + field + "}]}"; }
std::string Times(int count, std::string_view text) {
  std::string out;
  for (int n = 0; n < count; ++n) out += text;
  return out;
}

struct LimitCase {
  const char* name;
  std::string text;
  const char* reason;
  int step;
  std::string detail;
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class LessonLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LessonLimitTest, IsRefusedWithItsReasonAndAShortExcerpt) {
  auto parsed = ParseLesson(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<LessonError>(parsed));
  const LessonError& error = std::get<LessonError>(parsed);
  EXPECT_STREQ(error.Reason, GetParam().reason);
  EXPECT_EQ(error.Step, GetParam().step);
  EXPECT_EQ(error.Detail, GetParam().detail);
}

constexpr const char* kBadCondition = "krok %1: zła wartość warunku „%2”";
constexpr const char* kTooDeep = "plik jest zagnieżdżony zbyt głęboko";

INSTANTIATE_TEST_SUITE_P(
    Files, LessonLimitTest,
    testing::Values(
        LimitCase{"PhaseAwayOfNoHarmonic", StepWith(R"("until": {"phase_away": {"harmonic": [], "from": 0, "by": 1}})"),
                  kBadCondition, 1, "phase_away"},
        LimitCase{"PhaseAwayOfTwoHarmonics",
                  StepWith(R"("until": {"phase_away": {"harmonic": [3, 5], "from": 0, "by": 1}})"), kBadCondition, 1,
                  "phase_away"},
        // 200 kB of brackets: a recursive walk of them would overflow the stack.
        LimitCase{"AControlNested100000Deep", StepWith(R"("control": )" + Nested(100000)), kTooDeep, 0, ""},
        // The lesson, its steps and the step, then 29 arrays: 32 containers, still read.
        LimitCase{"ThirtyTwoContainersDeep", StepWith(R"("control": )" + Nested(29)),
                  "krok %1: nieznana kontrolka „%2”", 1, "[…]"},
        LimitCase{"ThirtyThreeContainersDeep", StepWith(R"("control": )" + Nested(30)), kTooDeep, 0, ""},
        LimitCase{"ControlANumber", StepWith(R"("control": 12.5)"), "krok %1: nieznana kontrolka „%2”", 1, "12.5"},
        LimitCase{"ControlAnObject", StepWith(R"("control": {"Kl_zero": [1]})"), "krok %1: nieznana kontrolka „%2”", 1,
                  "{…}"},
        LimitCase{"LargerThanAMebibyte",
                  R"({"title": ")" + std::string(1 << 20, 't') + R"(", "steps": [{"text": "a"}]})", "plik jest za duży",
                  0, ""},
        // 40 characters quoted (not bytes: "ż" is two), then an ellipsis.
        LimitCase{"AFieldOfALongName", R"({"title": "t", "steps": [{"text": "a"}], ")" + Times(1000, "ż") + R"(": 1})",
                  "nieznane pole „%2”", 0, Times(40, "ż") + "…"},
        // Written as JSON escapes, characters that would break the message's line.
        LimitCase{"AConditionNamedWithControlCharacters", StepWith(R"("until": {"a\u0007b\nc": 1})"),
                  "krok %1: nieznany warunek „%2”", 1, "a\uFFFDb\uFFFDc"}),
    [](const auto& info) { return info.param.name; });

// The parser's own words name the place of a fault; the text it last read is cut short, the
// whole message at 200 characters (here ASCII, a byte each) and an ellipsis.
TEST(LessonLimits, TheParsersWordsAreCutShort) {
  auto parsed = ParseLesson(R"({"title": ")" + std::string(100000, 'x'));
  ASSERT_TRUE(std::holds_alternative<LessonError>(parsed));
  const LessonError& error = std::get<LessonError>(parsed);
  EXPECT_STREQ(error.Reason, "to nie jest poprawny JSON (%2)");
  EXPECT_TRUE(error.Detail.starts_with("[json.exception.parse_error.101] parse error at line 1, column 100012"))
      << error.Detail;
  EXPECT_TRUE(error.Detail.ends_with("xxxxxxxxxx…")) << error.Detail;
  EXPECT_EQ(error.Detail.size(), 200 + std::string_view("…").size());
}

// "harmonic" of "phase_away" is one harmonic: a number, or a list of one.
TEST(LessonLimits, PhaseAwayTakesOneHarmonic) {
  for (const char* harmonic : {"4", "[4]"}) {
    auto parsed = ParseLesson(
        StepWith(R"("until": {"phase_away": {"harmonic": )" + std::string(harmonic) + R"(, "from": 10, "by": 45}})"));
    ASSERT_TRUE(std::holds_alternative<Lesson>(parsed)) << harmonic;
    const auto& phase = std::get<Lesson>(parsed).Steps[0].Until.Phase;
    ASSERT_TRUE(phase.has_value());
    EXPECT_EQ(phase->Harmonic, 4);
    EXPECT_EQ(phase->From, 10);
    EXPECT_EQ(phase->By, 45);
  }
}

}  // namespace
}  // namespace fourier
