// The chart's keys (pass/harmonic_steps.hpp): a step or the removal of one harmonic on any
// document in any view, checked against what the header promises, then the ModeSetHarmonic
// pass that the window runs with the parts they return.

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>

#include "fuzz/fuzz_checks.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "fuzz/pass_case.hpp"
#include "pass/harmonic_steps.hpp"
#include "platform/errors.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier::fuzz {
namespace {

constexpr const char* kTarget = "chart_keys";
// The least value that a double cannot hold: from here on a store rounds to inf.
constexpr long double kBeyondDoubles = static_cast<long double>(DBL_MAX) + 0x1p970L;

long double AmplitudeOf(long double re, long double im) { return std::sqrt(re * re + im * im); }
long double AmplitudeOf(const TSampleArray& spectrum, int32_t h) {
  return AmplitudeOf(spectrum[2 * h + 1], spectrum[2 * h + 2]);
}
long double DegreesOf(long double re, long double im) {
  return std::atan2(-im, re) * 180 / std::numbers::pi_v<long double>;
}

// A harmonic of from..to with a part that is not finite, or an amplitude beyond a double.
bool Unmeasurable(const TSampleArray& spectrum, int32_t from, int32_t to) {
  for (int32_t k = from; k <= to; ++k) {
    const long double amplitude = AmplitudeOf(spectrum, k);
    if (!(amplitude < kBeyondDoubles)) return true;
  }
  return false;
}

struct Key {
  int32_t h;
  int steps;  // 0 for a removal
  bool remove;
};

// Why a key may be refused: a harmonic it measures cannot be measured, or the amplitude a step
// asks for does not fit a double.
void CheckRefusal(const Key& key, const PassCase& c) {
  const TSampleArray& s = c.document.Spectrum;
  if (key.remove ? Unmeasurable(s, key.h, key.h) : Unmeasurable(s, 1, kHarmonicCount)) return;
  const long double factor = std::pow(10.0L, key.steps / 20.0L);
  if (!key.remove && c.view != ChartView::Phase && !(factor * AmplitudeOf(s, key.h) < kBeyondDoubles)) return;
  Broken(kTarget, "a key was refused with every amplitude in range");
}

void CheckRemoval(const Key& key, const PassCase& c, const std::optional<HarmonicParts>& parts) {
  const bool nothing = c.document.Zeroed || AmplitudeOf(c.document.Spectrum, key.h) == 0;
  if (nothing != !parts) Broken(kTarget, "a removal did not say that there was nothing to remove, or said so wrongly");
  if (parts && (parts->re != 0 || parts->im != 0)) Broken(kTarget, "a removal left the harmonic with an amplitude");
}

// A step: the amplitude 1 dB a step (a zero one up comes back at -60 dB of the peak with phase
// 0), or the phase 5 degrees a step in the phase view.
void CheckStep(const Key& key, const PassCase& c, const std::optional<HarmonicParts>& parts) {
  const TSampleArray& s = c.document.Spectrum;
  const double was = static_cast<double>(AmplitudeOf(s, key.h));
  double peak = 0;
  for (int32_t k = 1; k <= kHarmonicCount; ++k) peak = std::max(peak, static_cast<double>(AmplitudeOf(s, k)));
  const bool phase = c.view == ChartView::Phase;
  const bool nothing = c.document.Zeroed || key.steps == 0 || peak == 0 ||
                       (phase ? !(was > peak * kLeastPhasedAmplitude) : was == 0 && key.steps < 0);
  if (nothing != !parts) Broken(kTarget, "a step did not say that there was nothing to change, or said so wrongly");
  if (!parts) return;

  const long double re0 = s[2 * key.h + 1], im0 = s[2 * key.h + 2];
  const long double re = parts->re, im = parts->im;
  const long double is = AmplitudeOf(re, im);
  if (!(is < kBeyondDoubles)) Broken(kTarget, "a step gave an amplitude that does not fit a double");
  if (phase) {
    if (std::fabs(is - was) > 1e-12L * was) Broken(kTarget, "a phase step changed the amplitude");
    const long double turn = std::remainder(DegreesOf(re, im) - DegreesOf(re0, im0) - 5.0L * key.steps, 360.0L);
    if (std::fabs(turn) > 1e-9L) Broken(kTarget, "a phase step did not turn the phase by 5 degrees a step");
  } else if (was == 0) {
    if (std::fabs(re - 1e-3L * peak) > 1e-15L * peak || im != 0) {
      Broken(kTarget, "a zero harmonic stepped up did not come back at -60 dB with phase 0");
    }
  } else {
    // The parts scale as they are, so the amplitude before its rounding to a double (a
    // denormal one has few digits) is what scales.
    const long double wanted = AmplitudeOf(s, key.h) * std::pow(10.0L, key.steps / 20.0L);
    if (std::fabs(is - wanted) > 1e-12L * wanted) Broken(kTarget, "a step did not scale the amplitude by 1 dB a step");
    if (std::fabs(re * im0 - im * re0) > 1e-12L * was * is || re * re0 + im * im0 <= 0) {
      Broken(kTarget, "an amplitude step turned the phase");
    }
  }
}

}  // namespace

void FuzzChartKeys(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  PassCase c = DecodePassCase(in);
  Key key{DecodeHarmonic(in), 0, false};
  const uint8_t action = in.Byte();
  key.remove = action % 4 == 3;
  if (!key.remove) key.steps = action % 4 == 0 ? 1 : action % 4 == 1 ? -1 : static_cast<int8_t>(in.Byte());
  // The window asks only for 1..kHarmonicCount; others must not crash, and a pass refuses them.
  const bool inRange = key.h >= 1 && key.h <= kHarmonicCount;

  std::optional<HarmonicParts> parts;
  try {
    parts = key.remove ? RemoveHarmonic(c.document, key.h) : StepHarmonic(c.document, key.h, key.steps, c.view);
  } catch (const EFourierError&) {
    if (inRange) CheckRefusal(key, c);
    return;
  }
  // What the keys promise is for the documents the program makes; one holding inf or NaN
  // (which no pass leaves) must only not crash them.
  if (inRange && FiniteDocument(c.document)) (key.remove ? CheckRemoval : CheckStep)(key, c, parts);
  if (!parts) return;

  // As the window does: the parts, as doubles, in a ModeSetHarmonic request.
  c.request.Mode = ModeSetHarmonic;
  c.request.Harmonic = key.h;
  c.request.Re = static_cast<double>(parts->re);
  c.request.Im = static_cast<double>(parts->im);
  c.before = c.document;
  RunCheckedPass(kTarget, c);
}

}  // namespace fourier::fuzz
