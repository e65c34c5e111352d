#pragma once

// The chart's keys as changes of one harmonic: a step up or down in the view that is shown,
// and removal. Each gives the harmonic's new parts, for a ModeSetHarmonic request.

#include <optional>

#include "dsp/harmonics.hpp"
#include "plot/chart_view.hpp"
#include "state/document.hpp"

namespace fourier {

// The number of harmonics a chart of 256 samples shows: 1..kHarmonicCount.
inline constexpr int kHarmonicCount = 127;

// One key step of harmonic h (1..kHarmonicCount), `steps` times (+1 up, -1 down):
//  - amplitude and decibel views: the amplitude times 10^(steps/20), 1 dB a step, the phase
//    kept; a harmonic of amplitude 0 stepped up comes back at -60 dB of the peak (the decibel
//    view's floor) with phase 0;
//  - phase view: the phase plus 5 degrees a step, wrapped into -180..180, the amplitude kept.
// Nothing (no change to make) while the document is Zeroed, for a zero harmonic stepped down,
// for a phase step of a harmonic too small to have a phase shown, and when every harmonic is
// zero. EOverflow when the new amplitude does not fit a double.
std::optional<HarmonicParts> StepHarmonic(const Document& document, int h, int steps, ChartView view);

// Removal: both parts zero; nothing when the harmonic is zero already or the document Zeroed.
std::optional<HarmonicParts> RemoveHarmonic(const Document& document, int h);

}  // namespace fourier
