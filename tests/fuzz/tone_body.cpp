// The tone (dsp/tone.hpp): one period of any spectrum at any rate against the direct sum of
// its harmonics below Nyquist; a sound file of it; and the generator driven by any sequence of
// starts, changes, stops and renders.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <vector>

#include "dsp/tone.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "fuzz/signal_input.hpp"
#include "fuzz/tone_checks.hpp"
#include "platform/errors.hpp"

namespace fourier::fuzz {
namespace {

int32_t DecodeRate(ByteReader& in) {
  static constexpr std::array<int32_t, 10> kRates{8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000, 192000, 384000};
  constexpr uint32_t kRange = kToneMaxRate - kToneMinRate + 1;
  const uint8_t selector = in.Byte();
  if (selector < 224) return kRates[selector % kRates.size()];
  // A period holds rate / gcd(220, rate) points, up to 384,000 at an odd rate, each summed over
  // up to 127 harmonics: such rates are few, so that the fuzzer spends its time elsewhere too.
  if (selector < 248) return kToneMinRate + static_cast<int32_t>(in.U32() % kRange / 20 * 20);
  if (selector < 254) return kToneMinRate + static_cast<int32_t>(in.U32() % kRange);
  return in.I32();  // mostly outside the rates there are
}

// A sound file: faded in from 0, faded out to 0, and at full level in between exactly the
// period's values, Step() points a sample.
void CheckRenderedTone(const TSampleArray& spectrum, const TonePeriod& period, int32_t count) {
  const int32_t rate = period.Rate();
  const std::vector<double> samples = RenderTone(spectrum, rate, count);
  if (samples.size() != static_cast<size_t>(std::max(count, 0))) Broken(kToneTarget, "a sound file of another length");
  if (samples.empty()) return;
  CheckToneSamples(samples);
  if (samples.front() != 0 || samples.back() != 0) Broken(kToneTarget, "a sound file does not start and end at 0");
  const int64_t size = static_cast<int64_t>(samples.size());
  const int64_t fade = std::lround(rate * kToneFadeSeconds);
  const int64_t fadeOutStart = size - std::min(size, fade + 1);
  for (int64_t n = 0; n < size; ++n) {
    const double value = period.At(static_cast<int32_t>(n * period.Step() % period.Points()));
    const double sample = samples[static_cast<size_t>(n)];
    if (n >= fade && n <= fadeOutStart ? BitsOf(sample) != BitsOf(value) : std::fabs(sample) > std::fabs(value)) {
      Broken(kToneTarget, "a sound file's sample is not the period's value at its level");
    }
  }
}

}  // namespace

void FuzzTone(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const int32_t rate = DecodeRate(in);
  const uint8_t what = in.Byte();
  const int32_t count = in.U16() % 20000 - 5;
  std::vector<uint8_t> script;  // the generator's steps
  for (int k = in.Byte() % 24; k > 0; --k) script.push_back(in.Byte());
  TSampleArray spectrum;
  DecodeSignal(in, spectrum);

  const bool rateValid = rate >= kToneMinRate && rate <= kToneMaxRate;
  std::optional<TonePeriod> period;
  try {
    period.emplace(spectrum, rate);
  } catch (const ERangeError&) {
    if (rateValid) Broken(kToneTarget, "a rate from 8 to 384 kHz was refused");
    return;
  } catch (const EFourierError&) {
    if (!rateValid) Broken(kToneTarget, "a rate outside 8 to 384 kHz was not refused as out of range");
    if (!HasNonFiniteSoundingPart(spectrum, rate)) Broken(kToneTarget, "a tone of finite harmonics was refused");
    return;
  }
  if (!rateValid) Broken(kToneTarget, "a rate outside 8 to 384 kHz was taken");
  if (HasNonFiniteSoundingPart(spectrum, rate)) Broken(kToneTarget, "a tone of a harmonic that is not finite was made");
  CheckPeriod(spectrum, rate, *period);

  switch (what % 3) {
    case 0: return;
    case 1: return CheckRenderedTone(spectrum, *period, count);
    default: return RunGeneratorScript(spectrum, *period, script);
  }
}

}  // namespace fourier::fuzz
