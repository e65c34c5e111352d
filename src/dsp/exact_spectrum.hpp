#pragma once

// Edits that keep the signal's scale: the spectrum is then the exact source of the signal,
// Signal = (inverse transform of Spectrum) / 128, so changing one harmonic leaves every other
// harmonic of the signal as it was, and the values typed are the values read out.

#include "dsp/harmonics.hpp"
#include "state/document.hpp"

namespace fourier {

// The 256-sample signal's spectrum: 128 points of the packed layout.
inline constexpr int kSpectrumPoints = 128;

// Whether Signal is, bit for bit, the inverse transform of Spectrum divided by 128 (as an
// edit that keeps the scale leaves it). Failures of the transform count as no.
bool SignalIsRebuiltFrom(const Document& document);

// Makes Spectrum the exact source of Signal without changing Signal: unless Signal is rebuilt
// from it already, Spectrum becomes the forward transform of Signal (after a rescaling edit it
// holds the edit unscaled). EOverflow or EInvalidOp when the transform fails.
void MakeSpectrumExact(Document& document);

// Signal := (inverse transform of Spectrum) / 128. EOverflow or EInvalidOp when it fails.
void RebuildSignalExactly(Document& document);

// The parts that give harmonic h the component A cos(2 pi h t / 256 + phase) in the signal
// (amplitude in the signal's units, phase in radians).
HarmonicParts ExactParts(double amplitude, double phase);

}  // namespace fourier
