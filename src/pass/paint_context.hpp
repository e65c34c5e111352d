#pragma once

// The values one pass of the paint cycle shares with the routines it runs: the figures of the
// pass, the generator's array and working values, the chart's scaling and geometry, and the
// window state and canvas it works on. It lives for one pass.

#include <string>

#include "pass/form_state.hpp"
#include "platform/canvas.hpp"
#include "platform/checked_int.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

// What the waveform generator reads from the controls: SB_T.Position and the three radio
// buttons RBs (sine), RBp (square wave), RBt (impulses).
struct GeneratorControls {
  Int32 Position = 50;
  bool Sine = true;
  bool Square = false;
  bool Impulses = false;
};

struct PaintContext {
  PaintContext(FormState& form, Canvas& surface, const GeneratorControls& controls)
      : Form(form), Surface(surface), Controls(controls) {}

  FormState& Form;
  Canvas& Surface;  // Ramka's canvas
  GeneratorControls Controls;

  Int32 SampleCount = 256;
  Int32 BinCount = 128;
  Int32 AreaWidth = 0;   // Ramka.Width - 20
  Int32 AreaHeight = 0;  // Ramka.Height - 60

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
  Int32 BarLeft = 0;
  Int32 ChartRight = 0;
  Int32 HalfLabelWidth = 0;
  Int32 LastLabelRight = 0;
  std::string LabelText;
};

}  // namespace fourier
