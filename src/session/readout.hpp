#pragma once

// The readout as values: what the pointer or the keyboard points at and its figures, or the
// period the generator's scroll bar sets. The front end writes them in its language and with
// its locale's numbers.

#include <vector>

#include "dsp/waveform.hpp"
#include "session/pointing.hpp"
#include "state/document.hpp"

namespace fourier {

struct Readout {
  enum class Kind {
    Nothing,
    Harmonic,         // Index, and when Measured: Period, Amplitude and, when Phased, PhaseDegrees
    Generator,        // sample Index of the top band and its Value
    Signal,           // sample Index of the middle band and its Value
    GeneratorPeriod,  // the period the scroll bar sets, in Period
    Leakage,          // the waveform just added, of Period samples, does not fit 256 whole times
    EditNeedsRectangularWindow,  // an edit refused while the chart shows a windowed spectrum
  };
  Kind What = Kind::Nothing;
  int Index = 0;
  // A harmonic's figures are known only when the signal could be transformed.
  bool Measured = false;
  double Period = 0;     // in samples
  double Amplitude = 0;  // of the component A cos(2 pi h t / 256 + phi), in the signal's units
  // Rounding noise has no phase worth showing.
  bool Phased = false;
  double PhaseDegrees = 0;  // -180..180
  double Value = 0;
  // A harmonic's edits keep the signal's scale (no rescaling to a range of 5 after them).
  bool ScaleKept = false;

  friend bool operator==(const Readout&, const Readout&) = default;
};

// The figures of harmonic h (1..127) of the signal as the middle band shows it: the spectrum
// keeps an edit unscaled, the signal is shown rescaled, and the readout speaks of what is shown.
Readout HarmonicReadout(const Document& document, int h);

// The figures of every harmonic 1..127, element h - 1 for harmonic h, from one transform.
std::vector<Readout> HarmonicReadouts(const Document& document);

// The readout of what is pointed at; Nothing for nothing.
Readout ReadoutOf(const Document& document, const GeneratorControls& controls, Pointed pointed);

// The period the generator's controls set.
Readout PeriodReadout(const GeneratorControls& controls);

}  // namespace fourier
