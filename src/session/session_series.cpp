// The spectrum built term by term: exact values, presets of the classic series, the first
// terms kept, an empty spectrum. Each edit is worked out aside on a copy of the document, so a
// value that cannot be rebuilt changes nothing.

#include <cmath>
#include <numbers>

#include "dsp/exact_spectrum.hpp"
#include "pass/harmonic_steps.hpp"
#include "platform/errors.hpp"
#include "session/session.hpp"

namespace fourier {
namespace {

// The document as an exact source: its spectrum the source of its signal, no longer Zeroed.
Document Exact(const Document& document) {
  Document exact = document;
  exact.Zeroed = false;
  MakeSpectrumExact(exact);
  return exact;
}

}  // namespace

void Session::SetNormalize(bool normalize) { normalize_ = normalize; }

void Session::SetHarmonicExactly(int h, double amplitude, double phaseDegrees) {
  if (EditsRefused()) return;
  if (h < 1 || h > kHarmonicCount || !(amplitude >= 0) || !std::isfinite(amplitude) || !std::isfinite(phaseDegrees)) {
    ThrowRangeError();
  }
  EndStep();
  CarryOutPending();
  Document exact = Exact(state_);
  const HarmonicParts parts = ExactParts(amplitude, phaseDegrees * std::numbers::pi / 180);
  SetHarmonic(exact.Spectrum, h, parts.re, parts.im);
  RebuildSignalExactly(exact);
  ReplaceDocument({FOURIER_TRANSLATE_NOOP("fourier::Session", "ustawienie harmonicznej %1"), h}, exact);
}

void Session::KeepFirstTerms(int terms) {
  if (EditsRefused()) return;
  EndStep();
  CarryOutPending();
  Document exact = Exact(state_);
  int kept = 0;
  for (int h = 1; h <= kHarmonicCount; ++h) {
    if (HarmonicAmplitude(exact.Spectrum, h) == 0) continue;
    if (kept < terms) {
      ++kept;
    } else {
      SetHarmonic(exact.Spectrum, h, 0.0L, 0.0L);
    }
  }
  exact.Spectrum[2] = 0;  // the highest harmonic is no term of a chart's series
  RebuildSignalExactly(exact);
  ReplaceDocument({FOURIER_TRANSLATE_NOOP("fourier::Session", "zostawienie %1 pierwszych wyrazów"), terms}, exact);
}

void Session::ClearSpectrum() {
  if (EditsRefused()) return;
  EndStep();
  CarryOutPending();
  Document empty;  // every sample and every harmonic 0
  ReplaceDocument({FOURIER_TRANSLATE_NOOP("fourier::Session", "wyczyszczenie widma")}, empty);
}

void Session::BuildSeries(Series series, int terms) {
  if (EditsRefused()) return;
  if (terms < 1 || terms > kHarmonicCount) ThrowRangeError();
  EndStep();
  CarryOutPending();
  Document built;
  int added = 0;
  for (int k = 1; k <= kHarmonicCount && added < terms; ++k) {
    const SeriesTerm term = TermOf(series, k);
    if (term.Amplitude == 0) continue;
    const HarmonicParts parts = ExactParts(term.Amplitude, term.Phase);
    SetHarmonic(built.Spectrum, k, parts.re, parts.im);
    ++added;
  }
  RebuildSignalExactly(built);
  const char* name = nullptr;
  switch (series) {
    case Series::Square: name = FOURIER_TRANSLATE_NOOP("fourier::Session", "szereg fali prostokątnej (%1)"); break;
    case Series::Sawtooth: name = FOURIER_TRANSLATE_NOOP("fourier::Session", "szereg fali piłokształtnej (%1)"); break;
    case Series::Triangle: name = FOURIER_TRANSLATE_NOOP("fourier::Session", "szereg fali trójkątnej (%1)"); break;
  }
  ReplaceDocument({name, terms}, built);
}

}  // namespace fourier
