#pragma once

#include "pass/paint_context.hpp"

namespace fourier {

// Sets the amplitude of the harmonic whose bar column holds the click (Form.ClickX,
// Form.ClickY) to the clicked height, keeping its phase: both of its entries in Spectrum are
// multiplied by (ChartBase - ClickY) / (bar height in pixels + 1e-30). Draws a red-outlined
// provisional bar in the cleared column, rebuilds Signal from the edited Spectrum by the
// inverse transform, redraws the chart, rescales Signal to a peak-to-peak range of 5 (a pure
// scaling: zero stays zero) and replots it in the middle band. Spectrum keeps the edit
// unscaled. A click outside every bar's column, at or below the baseline or at y <= 0 changes
// and draws nothing. The caller runs it only while the signal is not Zeroed.
void EditSpectrum(PaintContext& ctx);

}  // namespace fourier
