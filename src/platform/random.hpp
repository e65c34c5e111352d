#pragma once

// The runtime's random generator: one generator for the whole program, reseeded from the clock.

#include <cstdint>

namespace fourier {

// Reseeds the generator from the clock.
void Randomize();

// Replaces the clock that Randomize reads, so that a tool can repeat a run of the window
// exactly; nullptr puts the real clock back.
void SetRandomizeClock(uint64_t (*clock)());

// Reseeds the generator with a fixed seed, so a test can repeat a sequence.
void RandSeed(uint64_t seed);

// A uniform draw in [0, 1): a multiple of 2^-53, never 1.
double Random();

}  // namespace fourier
