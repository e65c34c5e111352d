/*
 * Turns fuzz bytes into one paint pass and runs it. The decoders consume a shared reader in a
 * fixed order, so moving a read changes what existing inputs mean. RunCheckedPass then loads the
 * case into a fresh form, and whether the pass throws EFourierError decides which set of promises
 * is checked.
 */
#include "fuzz/pass_case.hpp"

#include <vector>

#include "dsp/fft.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/errors.hpp"

namespace fourier::fuzz {

PaintMode DecodeMode(ByteReader& in) {
  // A byte b is code b - 4, so that a new code at the end keeps the bytes of the old ones.
  const int32_t codes = static_cast<int32_t>(kLastPaintMode) + 1;
  return static_cast<PaintMode>(static_cast<int32_t>(in.Byte() % (codes + 8)) - 4);
}

ChartView DecodeView(ByteReader& in) {
  switch (in.Byte() % 3) {
    case 0: return ChartView::Amplitude;
    case 1: return ChartView::Phase;
    default: return ChartView::Decibel;
  }
}

int32_t DecodeHarmonic(ByteReader& in) {
  const uint8_t selector = in.Byte();
  // Selectors 0..253 hit each harmonic exactly twice: 0 and 127 give 1, 126 and 253 give 127.
  if (selector < 254) return selector % 127 + 1;
  return selector == 254 ? in.Byte() % 2 * 128 : in.I32();  // 0, 128, or anything
}

PassCase DecodePassCase(ByteReader& in) {
  PassCase c;
  c.width = in.Coordinate();
  c.height = in.Coordinate();
  c.request.Mode = ModeIdle;
  c.request.ClickX = in.Coordinate();
  c.request.ClickY = in.Coordinate();
  c.controls.Position = in.Coordinate();
  const uint8_t waves = in.Byte();  // any combination of the buttons, none too
  c.controls.Sine = (waves & 1) != 0;
  c.controls.Square = (waves & 2) != 0;
  c.controls.Impulses = (waves & 4) != 0;
  const uint8_t flags = in.Byte();
  c.document.Zeroed = (flags & 1) != 0;
  const bool zeroedChanged = (flags & 2) != 0;
  const bool transformed = (flags & 4) != 0;  // Spectrum as a pass leaves it: the transform of Signal
  c.view = DecodeView(in);
  c.noiseSeed = in.Bits(2);
  const size_t signalValues = in.Byte();
  FillCyclic(c.document.Signal, in.Doubles(signalValues));
  // Read even when the transform will replace them, so the flag does not shift the layout; the
  // catch below needs them again.
  const std::vector<double> spectrumValues = in.Doubles(TSampleArray::kHigh);
  FillCyclic(c.document.Spectrum, spectrumValues);
  if (transformed) {
    try {
      c.document.Spectrum = c.document.Signal;
      RealFFT(c.document.Spectrum, 128, +1);
    } catch (const EFourierError&) {
      // Spectrum was already overwritten before the transform failed, so it is refilled whole.
      FillCyclic(c.document.Spectrum, spectrumValues);
    }
  }
  c.before = c.document;
  // With the flag set, a refused pass must flip Zeroed back, not merely leave the document alone.
  if (zeroedChanged) c.before.Zeroed = !c.document.Zeroed;
  return c;
}

FormState RunCheckedPass(const char* target, const PassCase& c) {
  const FixedNoise noise(c.noiseSeed);
  FormState form;
  static_cast<PaintRequest&>(form) = c.request;
  static_cast<Document&>(form) = c.document;
  RecordingCanvas canvas;
  try {
    RunPaintPass(form, c.before, canvas, c.width, c.height, c.controls, c.view);
  } catch (const EFourierError&) {
    CheckPassRefused(target, c, form);
    return form;
  }
  // Outside the try, so an EFourierError escaping a check is not taken for a refused pass.
  CheckPassDone(target, c, form, canvas);
  return form;
}

}  // namespace fourier::fuzz
