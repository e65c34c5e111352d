#pragma once

// The challenge: a target signal to build from a flat spectrum by clicks, drags and keys, a
// score of how far the signal still is from it, and levels that get harder.

#include <cstdint>
#include <string>
#include <vector>

#include "state/document.hpp"

namespace fourier {

struct ChallengeTarget {
  int Level = 1;
  // What the target is, for the score line: "fala prostokątna", "piła", "trójkąt" or "suma".
  enum class Kind { Square, Sawtooth, Triangle, Sum } What = Kind::Square;
  int Period = 256;    // samples, a divisor of 256
  Document Signal;     // the target as a document: its signal and exact spectrum
};

// The target of a level: levels 1, 2 and 3 the first three terms of the square, sawtooth and
// triangle waves' series at a period of 256, 128 or 64 samples drawn from `seed`; from level
// 4 on, a sum of 2 to 5 harmonics among the first 24 with amplitudes
// 0.2 to 1 and phases in steps of 45 degrees.
ChallengeTarget TargetFor(int level, uint64_t seed);

// Where a challenge starts: every harmonic 1..127 at a tenth of the target's largest
// amplitude, phase 0, and no mean: a flat chart to shape.
Document ChallengeStart(const ChallengeTarget& target);

struct ChallengeScore {
  double ErrorPercent = 0;  // RMS of (signal - target) in % of the target's RMS (at most the largest double)
  std::vector<int> Wrong;   // harmonics more than 5 % of the target's largest off
  bool Solved = false;      // under 2 %
};

// How far a document's signal is from the target, finite for any finite signal. 0 exactly for
// the target's own signal.
ChallengeScore ScoreOf(const Document& document, const ChallengeTarget& target);

}  // namespace fourier
