#pragma once

// A piece of a recording or a column of data taken as one period of the lesson's signal: its
// samples resampled to the 256 of the document by libsamplerate (its best sinc converter),
// the document then made of them as any action would make it.

#include <cstdint>
#include <span>

#include "state/document.hpp"

namespace fourier {

inline constexpr int kPeriodSamples = 256;
// libsamplerate converts by ratios from 1/256 to 256: a period of at most 65536 samples.
inline constexpr int64_t kMaxPeriodSamples = 65536;

// Writes `period` (1..kMaxPeriodSamples values) as 256 samples into signal[1..256]. Exactly 256
// values are copied bit for bit; any other count is resampled as one period of a periodic
// signal: the converter sees the period repeated on both sides, so a piece of whole periods
// gives a spectrum of sharp harmonics, and one that is not shows the leakage of its
// discontinuity as the transform would. Above 128 harmonics of the period nothing is kept (the
// converter's low-pass). The values are scaled into range before libsamplerate converts them
// as floats, and back after, so their magnitude does not matter.
// ERangeError for an empty or too long period; EOverflow when a result does not fit a double;
// std::runtime_error when libsamplerate fails (its reason).
void ResamplePeriod(std::span<const double> period, TSampleArray& signal);

// The document of a signal read from a file: signal[1..256] with its forward transform, not
// Zeroed. EOverflow or EInvalidOp when the transform does not fit.
Document DocumentOfSignal(const TSampleArray& signal);

}  // namespace fourier
