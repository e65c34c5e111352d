#pragma once

// What dsp/tone.hpp promises of a period and of the generator, checked on any spectrum, rate
// and sequence of calls (tests/fuzz/tone_body.cpp).

#include <cstdint>
#include <span>
#include <vector>

#include "dsp/tone.hpp"

namespace fourier::fuzz {

inline constexpr const char* kToneTarget = "tone";

// Whether a part of a harmonic that sounds at `rate` (1 up to the highest below Nyquist) is
// inf or NaN.
bool HasNonFiniteSoundingPart(const TSampleArray& spectrum, int32_t rate);

// The period's grid, its highest harmonic, its peak, and its values against the direct sum
// of the harmonics below Nyquist at a few points.
void CheckPeriod(const TSampleArray& spectrum, int32_t rate, const TonePeriod& period);

// Finite samples within -kTonePeak..kTonePeak.
void CheckToneSamples(std::span<const double> samples);

// Drives a generator with the script's steps (start, change, stop, render), each byte one step,
// with the period given and others made from the same spectrum, and checks the stream: within
// the peak, no jump larger than the periods' own steps and the fades allow, silence after a
// fade-out, a start from silence at 0, and the same samples whether rendered at once or one
// by one.
void RunGeneratorScript(const TSampleArray& spectrum, const TonePeriod& period, const std::vector<uint8_t>& script);

}  // namespace fourier::fuzz
