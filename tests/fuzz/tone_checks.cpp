#include "fuzz/tone_checks.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <numeric>

#include "fuzz/fuzz_checks.hpp"
#include "platform/errors.hpp"

namespace fourier::fuzz {
namespace {

constexpr double kPeakWithRounding = kTonePeak * (1 + 2 * DBL_EPSILON);

// The largest k with 220 k Hz below rate / 2, at most 127 (the spectrum's last pair).
int32_t TopHarmonicAt(int32_t rate) {
  int32_t k = 0;
  while (k < 127 && int64_t{2} * kToneFundamentalHz * (k + 1) < rate) ++k;
  return k;
}

// The harmonics 1..top summed directly at grid point i of P: sum of re_k cos(2 pi k i / P) +
// im_k sin(2 pi k i / P), from the spectrum's own parts in extended precision.
long double DirectSum(const TSampleArray& spectrum, int32_t top, int64_t i, int64_t points) {
  long double sum = 0;
  for (int32_t k = 1; k <= top; ++k) {
    const long double theta = 2 * std::numbers::pi_v<long double> * static_cast<long double>(k * i % points) / points;
    sum += spectrum[2 * k + 1] * std::cos(theta) + spectrum[2 * k + 2] * std::sin(theta);
  }
  return sum;
}

// The largest change between one sample of a period and the next, Step() points on.
double LargestStep(const TonePeriod& period) {
  double largest = 0;
  for (int32_t i = 0; i < period.Points(); ++i) {
    const double next = period.At(static_cast<int32_t>((int64_t{i} + period.Step()) % period.Points()));
    largest = std::max(largest, std::fabs(next - period.At(i)));
  }
  return largest;
}

}  // namespace

bool HasNonFiniteSoundingPart(const TSampleArray& spectrum, int32_t rate) {
  for (int32_t k = 1; k <= TopHarmonicAt(rate); ++k) {
    if (!std::isfinite(spectrum[2 * k + 1]) || !std::isfinite(spectrum[2 * k + 2])) return true;
  }
  return false;
}

void CheckToneSamples(std::span<const double> samples) {
  for (const double sample : samples) {
    if (!(std::fabs(sample) <= kPeakWithRounding)) Broken(kToneTarget, "a sample is not finite or beyond the tone's peak");
  }
}

void CheckPeriod(const TSampleArray& spectrum, int32_t rate, const TonePeriod& period) {
  const int32_t g = std::gcd(kToneFundamentalHz, rate);
  if (period.Rate() != rate || period.Points() != rate / g || period.Step() != kToneFundamentalHz / g) {
    Broken(kToneTarget, "the period's grid is not rate / gcd(220, rate) points, 220 / gcd a sample");
  }
  const int32_t top = TopHarmonicAt(rate);
  if (period.TopHarmonic() != top) Broken(kToneTarget, "the highest harmonic is not the last one below Nyquist");

  std::vector<double> values(static_cast<size_t>(period.Points()));
  for (int32_t i = 0; i < period.Points(); ++i) values[static_cast<size_t>(i)] = period.At(i);
  CheckToneSamples(values);
  const auto loudest = std::max_element(values.begin(), values.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  bool silent = true;
  for (int32_t k = 1; k <= top; ++k) silent = silent && spectrum[2 * k + 1] == 0 && spectrum[2 * k + 2] == 0;
  if (silent) {
    if (*loudest != 0) Broken(kToneTarget, "a spectrum without a harmonic below Nyquist sounds");
    return;
  }
  if (std::fabs(std::fabs(*loudest) - kTonePeak) > 2 * DBL_EPSILON * kTonePeak) {
    Broken(kToneTarget, "the loudest point of the period is not at the tone's peak");
  }

  // The period is the direct sum times one gain: the gain from the loudest point, then the
  // sum at points spread over the period.
  const int64_t points = period.Points();
  const int64_t peakAt = loudest - values.begin();
  const long double atPeak = DirectSum(spectrum, top, peakAt, points);
  if (atPeak == 0) Broken(kToneTarget, "the loudest point of the period is silent in the direct sum");
  const long double gain = *loudest / atPeak;
  for (int64_t m = 0; m < 16; ++m) {
    const int64_t i = (m * points / 16 + m * 7) % points;
    const long double wanted = gain * DirectSum(spectrum, top, i, points);
    if (std::fabs(values[static_cast<size_t>(i)] - wanted) > 1e-9L * kTonePeak) {
      Broken(kToneTarget, "the period is not the sum of the harmonics below Nyquist");
    }
  }
}

void RunGeneratorScript(const TSampleArray& spectrum, const TonePeriod& period, const std::vector<uint8_t>& script) {
  const int32_t rate = period.Rate();
  // The first eight harmonics turned by 90 degrees and no others: another waveform, and a
  // period made in an eighth of the time that one of every harmonic can take.
  TSampleArray turned;
  for (int32_t k = 1; k <= 8; ++k) {
    turned[2 * k + 1] = spectrum[2 * k + 2];
    turned[2 * k + 2] = -spectrum[2 * k + 1];
  }
  const std::array<TonePeriod, 2> periods{period, TonePeriod(turned, rate)};
  const TonePeriod foreign(TSampleArray{}, rate == kToneMinRate ? kToneMinRate + 1 : kToneMinRate);

  ToneGenerator whole(rate), single(rate);  // one renders each request at once, one sample by sample
  const int32_t fade = whole.FadeLength();
  if (fade != std::lround(rate * kToneFadeSeconds)) Broken(kToneTarget, "the fade is not 10 ms");
  // Between two samples: a period's own step, the crossfade's weight moving Step() / Points()
  // of a half turn of a cosine, and the fade's gain moving 1 / fade of one.
  const double largestJump = std::max(LargestStep(periods[0]), LargestStep(periods[1])) +
                             kTonePeak * std::numbers::pi * (double(period.Step()) / period.Points() + 0.5 / fade) +
                             1e-12;

  double last = 0;         // the last sample rendered; a new generator is silent
  int64_t sinceStop = -1;  // samples rendered since the fade-out began, -1 while none runs
  bool fromSilence = false;
  for (const uint8_t step : script) {
    switch (step % 6) {
      case 0:
      case 1:
        fromSilence = !whole.Sounding();
        whole.Start(periods[step % 2]);
        single.Start(periods[step % 2]);
        sinceStop = -1;
        break;
      case 2:
        whole.Change(periods[step / 6 % 2]);
        single.Change(periods[step / 6 % 2]);
        break;
      case 3:
        whole.Stop();
        single.Stop();
        if (sinceStop < 0) sinceStop = 0;
        break;
      case 4: {
        const bool sounded = whole.Sounding();
        std::vector<double> atOnce(static_cast<size_t>(step / 6 * 64 + 1)), oneByOne(atOnce.size());
        whole.Render(atOnce);
        for (double& sample : oneByOne) single.Render(std::span(&sample, 1));
        if (!std::equal(atOnce.begin(), atOnce.end(), oneByOne.begin(), [](double a, double b) { return BitsOf(a) == BitsOf(b); })) {
          Broken(kToneTarget, "rendering at once and sample by sample differ");
        }
        CheckToneSamples(atOnce);
        if (fromSilence && atOnce.front() != 0) Broken(kToneTarget, "a start from silence does not begin at 0");
        fromSilence = false;
        for (const double sample : atOnce) {
          if (!sounded && sample != 0) Broken(kToneTarget, "a silent generator made a sound");
          if (std::fabs(sample - last) > largestJump) Broken(kToneTarget, "the tone jumps");
          last = sample;
        }
        if (sinceStop >= 0) sinceStop += static_cast<int64_t>(atOnce.size());
        if (sinceStop >= fade && whole.Sounding()) Broken(kToneTarget, "the tone still sounds after its fade-out");
        break;
      }
      default:
        for (ToneGenerator* generator : {&whole, &single}) {
          try {
            step & 8 ? generator->Start(foreign) : generator->Change(foreign);
            Broken(kToneTarget, "a period of another rate was taken");
          } catch (const ERangeError&) {
          }
        }
        break;
    }
    if (whole.Sounding() != single.Sounding()) Broken(kToneTarget, "two generators given the same steps differ");
  }
}

}  // namespace fourier::fuzz
