// The challenge in the session: entering and leaving it, its levels, its score, and its target
// drawn faintly over the middle band.

#include "session/session.hpp"

namespace fourier {

void Session::StartChallenge(uint64_t seed) {
  if (challenge_) return;
  EndStep();
  CarryOutPending();
  challenge_.emplace();
  challenge_->Seed = seed;
  challenge_->SavedDocument = state_;
  challenge_->SavedHistory = history_;
  challenge_->SavedNormalize = normalize_;
  challenge_->SavedAddedPeriod = addedPeriod_;
  addedPeriod_ = 0;  // the waveform added last is no part of the challenge's signal
  // Each edit changes only the harmonic it names, so the target can be reached term by term.
  normalize_ = false;
  try {
    EnterLevel(1);
  } catch (...) {
    EndChallenge();
    throw;
  }
}

void Session::EnterLevel(int level) {
  challenge_->Target = TargetFor(level, challenge_->Seed);
  history_ = History{};
  static_cast<Document&>(state_) = ChallengeStart(challenge_->Target);
  state_.Mode = ModeRedraw;
  Rysuj();
  view_.HistoryChanged();
}

void Session::NextLevel() {
  if (!challenge_ || !Score().Solved) return;
  EndStep();
  CarryOutPending();
  EnterLevel(challenge_->Target.Level + 1);
}

void Session::EndChallenge() {
  if (!challenge_) return;
  EndStep();
  CarryOutPending();
  ChallengeState left = *challenge_;
  challenge_.reset();
  history_ = left.SavedHistory;
  normalize_ = left.SavedNormalize;
  addedPeriod_ = left.SavedAddedPeriod;
  static_cast<Document&>(state_) = left.SavedDocument;
  state_.Mode = ModeRedraw;
  Rysuj();
  view_.HistoryChanged();
}

ChallengeScore Session::Score() const {
  if (!challenge_) return {};
  try {
    return ScoreOf(state_, challenge_->Target);
  } catch (const std::exception&) {
    ChallengeScore far;  // only a signal that is not finite, which no action leaves, has no score
    far.ErrorPercent = 100;
    return far;
  }
}

}  // namespace fourier
