#pragma once

// The values one pass of the paint cycle shares with the steps it runs: the figures of the
// pass, the generator's array and working values, the chart's scaling and geometry, and the
// window state and canvas it works on. The steps fill the members from what the dsp and plot
// routines return; the amplitudes in Wave and the figures of the layout are what later steps
// read, the rest records how the pass went. It lives for one pass.

#include <string>

#include "dsp/waveform.hpp"
#include "platform/canvas.hpp"
#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"
#include "dsp/window_function.hpp"
#include "plot/band_layout.hpp"
#include "plot/chart_view.hpp"
#include "state/form_state.hpp"

namespace fourier {

struct PaintContext {
  PaintContext(FormState& form, Canvas& surface, const GeneratorControls& controls, const BandLayout& layout,
               ChartView view = ChartView::Amplitude, WindowFunction window = WindowFunction::Rectangular)
      : Form(form), Surface(surface), Controls(controls), Layout(layout), View(view), Window(window) {}

  FormState& Form;
  Canvas& Surface;  // Ramka's canvas
  GeneratorControls Controls;
  BandLayout Layout;  // the paint box, its AreaWidth and AreaHeight, and its bands
  ChartView View;     // what the chart's bars show
  // The chart shows the spectrum of the signal times this window; the rectangular one shows
  // Spectrum itself.
  WindowFunction Window;
  TSampleArray Windowed;  // that spectrum, as last worked out
  // The document whose picture the box holds when the pass starts (a drag's last click starts
  // from a document never drawn); null: Form's own.
  const Document* Shown = nullptr;

  Int32 SampleCount = 256;
  Int32 BinCount = 128;

  // Elements 1..SampleCount: the generator waveform; once the chart is drawn, elements
  // 2..BinCount hold the harmonic amplitudes instead.
  TSampleArray Wave;

  // Generator working values.
  double Period = 0;
  double AngularStep = 0;
  double HalfPeriod = 0;
  double PhaseCounter = 0;

  // Chart scaling and geometry.
  double PeakAmplitude = 0;
  double AmplitudeScale = 0;
  Int32 ChartTop = 0;
  Int32 ChartBase = 0;
  Int32 BarWidth = 0;
  Int32 BarOrigin = 0;
  Int32 BarLeft = 0;  // the edited bar's left edge
  Int32 ChartRight = 0;
  Int32 HalfLabelWidth = 0;
  Int32 LastLabelRight = 0;
  std::string LabelText;  // the last label drawn
};

}  // namespace fourier
