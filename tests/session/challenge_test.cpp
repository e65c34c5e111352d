// The challenge played by a scripted learner through the session's own calls: the target's
// harmonics set from the table, every other one removed by a click on the baseline.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fourier
