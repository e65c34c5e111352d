// The challenge played by a scripted learner through the session's own calls: the target's
// harmonics set from the table, every other one removed by a click on the baseline.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "dsp/harmonics.hpp"
#include "session/session_fixture.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

constexpr uint64_t kSeed = 7;

class ChallengeTest : public SessionTest, public testing::WithParamInterface<int> {
 public:
  // Plays the current level to its end, checking that every move brings the signal nearer.
  void Play() {
    const ChallengeTarget target = *session.Target();
    double last = session.Score().ErrorPercent;
    const auto nearer = [&](const std::string& move) {
      const double now = session.Score().ErrorPercent;
      EXPECT_LT(now, last) << move;
      last = now;
    };
    for (int h = 1; h <= 127; ++h) {
      const double amplitude = HarmonicAmplitude(target.Signal.Spectrum, h) / 128;
      if (amplitude == 0) continue;
      session.SetHarmonicExactly(h, amplitude, HarmonicPhase(target.Signal.Spectrum, h) * 180 / std::numbers::pi);
      nearer("harmonic " + std::to_string(h) + " typed");
    }
    for (int h = 1; h <= 127; ++h) {
      if (HarmonicAmplitude(target.Signal.Spectrum, h) != 0) continue;
      Click(OnHarmonic(h));  // on the baseline: removed
      nearer("harmonic " + std::to_string(h) + " removed");
    }
  }
};

TEST_P(ChallengeTest, AScriptedLearnerSolvesTheLevel) {
  BuildTheSquareWave();
  session.StartChallenge(kSeed);
  for (int level = 1; level < GetParam(); ++level) {
    Play();
    ASSERT_TRUE(session.Score().Solved) << "level " << level;
    session.NextLevel();
  }
  const ChallengeTarget& target = *session.Target();
  ASSERT_EQ(target.Level, GetParam());
  // The target scores 0 exactly; the flat start is far from it.
  EXPECT_EQ(ScoreOf(target.Signal, target).ErrorPercent, 0.0);
  EXPECT_TRUE(ScoreOf(target.Signal, target).Wrong.empty());
  EXPECT_GT(session.Score().ErrorPercent, 50);
  EXPECT_FALSE(session.Score().Solved);
  session.NextLevel();  // not before it is solved
  EXPECT_EQ(session.Target()->Level, GetParam());
  EXPECT_EQ(session.Overlay().Target.size(), 256u);
  Play();
  EXPECT_TRUE(session.Score().Solved);
  EXPECT_LT(session.Score().ErrorPercent, 1e-9);
  EXPECT_TRUE(session.Score().Wrong.empty());
}

// Levels 1, 2 and 3: the square, sawtooth and triangle series; 4 and 5: sums of harmonics.
INSTANTIATE_TEST_SUITE_P(Levels, ChallengeTest, testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

TEST_F(SessionTest, UndoWorksInsideAChallengeAndLeavingPutsBackWhatTheUserHad) {
  BuildTheSquareWave();
  Click(OnHarmonic(3));
  const Document mine = Doc();
  const int steps = session.Steps().Count();
  ASSERT_TRUE(session.Normalizes());
  session.StartChallenge(kSeed);
  EXPECT_FALSE(session.Normalizes());
  EXPECT_FALSE(session.Steps().CanUndo());  // the challenge's own history
  const Document start = Doc();
  Click(OnHarmonic(1));
  const Document clicked = Doc();
  ASSERT_NE(clicked, start);
  session.Undo();
  EXPECT_EQ(Doc(), start);
  session.Undo();  // nothing before the challenge's start
  EXPECT_EQ(Doc(), start);
  session.Redo();
  EXPECT_EQ(Doc(), clicked);

  view.Forget();
  session.EndChallenge();
  EXPECT_FALSE(session.InChallenge());
  EXPECT_EQ(Doc(), mine);
  EXPECT_EQ(session.Steps().Count(), steps);
  EXPECT_TRUE(session.Normalizes());
  EXPECT_TRUE(session.Overlay().Target.empty());
  EXPECT_EQ(view.PassCalls(0), Redrawn(mine, kSquare256));
}

// The score of a signal k times the target (seed 7, level 4: harmonics 5, 15 and 17), whatever
// the size of k: the error is |k - 1| times the target, so it is 100 |k - 1| % (the largest
// double where that is beyond a double), and each of the target's harmonics is more than 5 % of
// the largest off (for a large k others are too: k t rounded to doubles has harmonics of its
// own, k 2^-53 large). The squares of such samples, and their transforms, would not fit a
// double.
struct FarCase {
  const char* name;
  double k;
  double percent;
  friend void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }
};

class FarScoreTest : public testing::TestWithParam<FarCase> {};

TEST_P(FarScoreTest, TheScoreIsTheErrorWhateverItsSize) {
  const ChallengeTarget target = TargetFor(4, kSeed);
  Document document;
  for (int i = 1; i <= 256; ++i) {
    document.Signal[i] = GetParam().k * target.Signal.Signal[i];
    ASSERT_TRUE(std::isfinite(document.Signal[i])) << i;
  }
  const ChallengeScore score = ScoreOf(document, target);
  EXPECT_NEAR(score.ErrorPercent, GetParam().percent, GetParam().percent * 1e-12);
  for (const int h : {5, 15, 17}) {
    EXPECT_NE(std::find(score.Wrong.begin(), score.Wrong.end(), h), score.Wrong.end()) << h;
  }
  // A signal within a double's rounding of 0: the error is the target's own harmonics alone.
  if (std::abs(GetParam().k) < 1) {
    EXPECT_EQ(score.Wrong, (std::vector<int>{5, 15, 17}));
  }
  EXPECT_FALSE(score.Solved);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, FarScoreTest,
    testing::Values(FarCase{"Times1e155", 1e155, 1e157},  // a harmonic typed as 1e155
                    FarCase{"Times1e300", 1e300, 1e302}, FarCase{"TimesMinus1e300", -1e300, 1e302},
                    FarCase{"Times1e307", 1e307, std::numeric_limits<double>::max()},
                    // The target's samples stay under 3 in size: the signal is finite.
                    FarCase{"TimesAQuarterOfTheLargestDouble", std::numeric_limits<double>::max() / 4,
                            std::numeric_limits<double>::max()},
                    // Subnormal samples: the error is the target itself, less a trifle.
                    FarCase{"TimesOneSubnormal", 1e-310, 100},
                    FarCase{"TimesTheLeastSubnormal", std::numeric_limits<double>::denorm_min(), 100},
                    FarCase{"Zero", 0, 100}),
    [](const auto& info) { return info.param.name; });

TEST(ChallengeTargets, TheWavesComeAtAPeriodThatDividesTheRecord) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    for (int level = 1; level <= 3; ++level) {
      const ChallengeTarget t = TargetFor(level, seed);
      EXPECT_EQ(256 % t.Period, 0);
      // Harmonics only at multiples of the periods in the record.
      const int repeats = 256 / t.Period;
      int present = 0;
      for (int h = 1; h <= 127; ++h) {
        if (HarmonicAmplitude(t.Signal.Spectrum, h) == 0) continue;
        EXPECT_EQ(h % repeats, 0) << "level " << level << ", seed " << seed;
        ++present;
      }
      EXPECT_EQ(present, 3);
    }
  }
}

// One seed draws one target on every build: the desktop's libstdc++ and the web page's libc++
// (this test runs under Node too) map a random engine's numbers to a range each their own way,
// which the draw must not depend on. Harmonic -> amplitude (in the signal's units) and phase
// in steps of 45 degrees; the waves' levels list their harmonics only.
TEST(ChallengeTargets, ASeedDrawsTheSameTargetOnEveryBuild) {
  struct Expected {
    uint64_t Seed;
    int Level;
    int Period;
    std::map<int, std::pair<double, int>> Harmonics;
  };
  const Expected table[] = {
      {7, 1, 64, {{4, {}}, {12, {}}, {20, {}}}},
      {7, 2, 256, {{1, {}}, {2, {}}, {3, {}}}},
      {7, 3, 128, {{2, {}}, {6, {}}, {10, {}}}},
      {7, 4, 256, {{5, {1.0, -1}}, {15, {0.8, -2}}, {17, {1.0, -2}}}},
      {7, 5, 256, {{2, {0.3, 1}}, {4, {0.4, 1}}, {15, {0.8, 1}}}},
      {7, 6, 256, {{1, {0.3, -3}}, {4, {0.9, 4}}, {16, {1.0, -3}}}},
      {20240607, 1, 256, {{1, {}}, {3, {}}, {5, {}}}},
      {20240607, 2, 256, {{1, {}}, {2, {}}, {3, {}}}},
      {20240607, 4, 256, {{1, {0.8, 3}}, {8, {0.9, 4}}, {9, {0.5, 0}}, {13, {0.8, 1}}}},
      {20240607, 5, 256, {{7, {0.6, -3}}, {19, {0.4, 3}}}},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE("seed " + std::to_string(e.Seed) + ", level " + std::to_string(e.Level));
    const ChallengeTarget t = TargetFor(e.Level, e.Seed);
    EXPECT_EQ(t.Period, e.Period);
    std::vector<int> present, expected;
    for (const auto& [h, _] : e.Harmonics) expected.push_back(h);
    for (int h = 1; h <= 127; ++h) {
      const double amplitude = HarmonicAmplitude(t.Signal.Spectrum, h) / 128;
      if (amplitude == 0) continue;
      present.push_back(h);
      if (t.What != ChallengeTarget::Kind::Sum || !e.Harmonics.count(h)) continue;
      const auto [a, steps] = e.Harmonics.at(h);
      EXPECT_NEAR(amplitude, a, 1e-12) << "harmonic " << h;
      // The phase as a point on the circle: 180 and -180 degrees are one.
      const double phase = HarmonicPhase(t.Signal.Spectrum, h), drawn = steps * std::numbers::pi / 4;
      EXPECT_NEAR(std::cos(phase), std::cos(drawn), 1e-9) << "harmonic " << h;
      EXPECT_NEAR(std::sin(phase), std::sin(drawn), 1e-9) << "harmonic " << h;
    }
    EXPECT_EQ(present, expected);
  }
}

}  // namespace
}  // namespace fourier
