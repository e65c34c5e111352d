#pragma once

#include "pass/paint_context.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier {

// Sets the amplitude of the harmonic whose bar column holds the click (Form.ClickX,
// Form.ClickY) to the clicked height, keeping its phase: both of its entries in Spectrum are
// multiplied by (ChartBase - ClickY) / (bar height in pixels + 1e-30). Draws a red-outlined
// provisional bar in the cleared column, rebuilds Signal from the edited Spectrum by the
// inverse transform, redraws the chart, rescales Signal to a peak-to-peak range of 5 (a pure
// scaling: zero stays zero) and replots it in the middle band. Spectrum keeps the edit
// unscaled. A click outside every bar's column, at or below the baseline or at y <= 0 changes
// and draws nothing. The caller runs it only while the signal is not Zeroed.
// In the phase view the click sets the harmonic's phase to the clicked height and keeps its
// amplitude; in the decibel view it sets the amplitude by the decibel scale and keeps the
// phase. No provisional bar is drawn there.
// With Form.KeepScale the spectrum is first made the exact source of the signal
// (MakeSpectrumExact) and the signal is rebuilt from the edit exactly, not rescaled: every
// other harmonic of the signal stays as it was. The same holds for SetHarmonicPass.
// EHarmonicTooSmall, once the transform has rebuilt Signal and before the chart is redrawn,
// when the harmonics left are all too small for the chart's scale or for the factor that
// rescales Signal (when it does) to fit a double.
void EditSpectrum(PaintContext& ctx);

// The part of EditSpectrum that sets the harmonic: bar i's harmonic (i - 1) as the click at
// (Form.ClickX, Form.ClickY) sets it in the context's view, on `chart` as measured from
// Spectrum (ctx.Wave[2..BinCount] holding its bar amplitudes). Draws the provisional bar in the
// amplitude view. Returns false, having changed nothing, in the phase view for a harmonic
// without a phase to show. Throws as EditSpectrum does for these steps; Spectrum is then as far
// as the failed step got. Neither rebuilds Signal nor redraws the chart.
bool SetClickedHarmonic(PaintContext& ctx, const SpectrumChart& chart, Int32 i);

// Signal rebuilt from Spectrum as an edit's pass rebuilds it: exactly, keeping the scale, or
// by the inverse transform brought to a peak-to-peak range of 5. EOverflow or EInvalidOp when
// the transform or the rescaling fails (an edit's pass then refuses the click).
void SignalFromSpectrum(Document& document, bool keepScale);

// Sets harmonic Form.Harmonic to Form.Re + i Form.Im, then rebuilds Signal, redraws the chart
// and replots Signal as an edit does, EHarmonicTooSmall included. ERangeError for a harmonic
// outside 1..BinCount - 1.
void SetHarmonicPass(PaintContext& ctx);

}  // namespace fourier
