#pragma once

// "Fit to periods": a span of a recording moved to the nearest whole number of periods of its
// strongest component, so that the span taken as one period of the lesson's signal
// (dsp/period_signal.hpp) joins up without a jump and the spectrum shows sharp harmonics
// instead of the leakage of a cut period.

#include <cstdint>
#include <optional>
#include <span>

namespace fourier {

struct PeriodFit {
  int64_t Start = 0;   // the fitted span, in samples of the recording from 0
  int64_t Length = 0;
  double Period = 0;   // the strongest component's period, in samples (not whole)
  int Periods = 0;     // how many of its periods the span holds
};

// The strongest component of recording[start, start + length) is the tallest bar of the span's
// own spectrum (harmonics 1..127 of the span), its frequency then measured precisely as the
// peak of a Hann-windowed transform over at least 32 of its periods around the span. The
// fitted span keeps its start and holds the nearest whole number of those periods (at least
// one), rounded to whole samples; where it would run past the recording's end it starts
// earlier, and it is never longer than kMaxPeriodSamples. Nothing when the span has no
// component to fit (silence, fewer than 2 samples) or one period does not fit the recording.
// The span must lie within the recording.
std::optional<PeriodFit> FitToPeriods(std::span<const double> recording, int64_t start, int64_t length);

}  // namespace fourier
