#include "dsp/tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "dsp/fft.hpp"
#include "platform/errors.hpp"

namespace fourier {
namespace {

constexpr double kPi = std::numbers::pi;

void CheckRate(int32_t rate) {
  if (rate < kToneMinRate || rate > kToneMaxRate) ThrowRangeError();
}

// The part of a harmonic as a finite double: the runtime's faults for inf and NaN.
double Finite(double part) {
  if (std::isnan(part)) throw EInvalidOp();
  if (std::isinf(part)) throw EOverflow();
  return part;
}

}  // namespace

TSampleArray SignalSpectrum(const Document& document) {
  TSampleArray spectrum = document.Signal;
  RealFFT(spectrum, 128, +1);
  return spectrum;
}

TonePeriod::TonePeriod(const TSampleArray& spectrum, int32_t rate) : rate_(rate) {
  CheckRate(rate);
  const int32_t g = std::gcd(kToneFundamentalHz, rate);
  const int32_t points = rate / g;
  step_ = kToneFundamentalHz / g;
  // 220 k < rate / 2, that is 440 k < rate; the spectrum has no pair above harmonic 127.
  top_ = std::min((rate - 1) / (2 * kToneFundamentalHz), 127);
  values_.assign(static_cast<std::size_t>(points), 0.0);

  // The parts divided by the largest one, so that neither a huge nor a tiny signal overflows
  // or underflows on its way to the same sound.
  double largest = 0;
  for (int32_t k = 1; k <= top_; ++k) {
    largest = std::max({largest, std::abs(Finite(spectrum[2 * k + 1])), std::abs(Finite(spectrum[2 * k + 2]))});
  }
  if (largest == 0) return;

  // One turn of the circle on the grid; point i of harmonic k is at angle 2 pi (k i mod P) / P,
  // reduced exactly in integers before any rounding.
  std::vector<double> cosine(values_.size());
  std::vector<double> sine(values_.size());
  for (int32_t m = 0; m < points; ++m) {
    const double theta = 2 * kPi * m / points;
    cosine[static_cast<std::size_t>(m)] = std::cos(theta);
    sine[static_cast<std::size_t>(m)] = std::sin(theta);
  }
  // A cos(theta + phi) = (re cos(theta) + im sin(theta)) / n, with re = n A cos(phi) and
  // im = -n A sin(phi) (dsp/fft.hpp); n is the same for every harmonic and the gain absorbs it.
  for (int32_t k = 1; k <= top_; ++k) {
    const double re = spectrum[2 * k + 1] / largest;
    const double im = spectrum[2 * k + 2] / largest;
    if (re == 0 && im == 0) continue;
    int32_t turn = 0;  // k i mod P
    for (double& value : values_) {
      value += re * cosine[static_cast<std::size_t>(turn)] + im * sine[static_cast<std::size_t>(turn)];
      turn += k;
      if (turn >= points) turn -= points;
    }
  }

  double peak = 0;
  for (const double value : values_) peak = std::max(peak, std::abs(value));
  if (peak == 0) return;
  const double gain = kTonePeak / peak;
  for (double& value : values_) value *= gain;
}

ToneGenerator::ToneGenerator(int32_t rate)
    : rate_(rate),
      fadeLength_(static_cast<int32_t>(std::lround(rate * kToneFadeSeconds))),
      current_(TSampleArray{}, rate),
      next_(current_),
      waiting_(current_) {}

void ToneGenerator::Start(TonePeriod period) {
  if (period.Rate() != rate_) ThrowRangeError();
  target_ = fadeLength_;
  if (level_ > 0) {
    Change(std::move(period));
    return;
  }
  current_ = std::move(period);
  crossfading_ = false;
  changeWaits_ = false;
  point_ = 0;
}

void ToneGenerator::Change(TonePeriod period) {
  if (period.Rate() != rate_) ThrowRangeError();
  if (!Sounding()) {
    current_ = std::move(period);
    return;
  }
  waiting_ = std::move(period);
  changeWaits_ = true;
}

void ToneGenerator::Stop() { target_ = 0; }

double ToneGenerator::Gain() const {
  if (level_ == fadeLength_) return 1;
  // A raised cosine: no corner where the fade begins or ends.
  return (1 - std::cos(kPi * level_ / fadeLength_)) / 2;
}

void ToneGenerator::Render(std::span<double> out) {
  const int32_t points = current_.Points();
  const int32_t step = current_.Step();
  for (double& sample : out) {
    if (!Sounding()) {
      sample = 0;
      continue;
    }
    double value = current_.At(point_);
    if (crossfading_) {
      // The weight of the new period grows with the fundamental's phase, from 0 at this
      // period's start to 1 at its end, where the new period goes on alone.
      const double w = (1 - std::cos(kPi * point_ / points)) / 2;
      value = (1 - w) * value + w * next_.At(point_);
    }
    sample = value * Gain();
    if (level_ < target_) ++level_;
    if (level_ > target_) --level_;
    point_ += step;
    if (point_ < points) continue;
    // A period boundary: the crossfade ends, a waiting change begins its own.
    point_ -= points;
    if (crossfading_) {
      std::swap(current_, next_);
      crossfading_ = false;
    }
    if (changeWaits_) {
      std::swap(next_, waiting_);
      changeWaits_ = false;
      crossfading_ = true;
    }
  }
}

std::vector<double> RenderTone(const TSampleArray& spectrum, int32_t rate, int32_t sampleCount) {
  std::vector<double> samples(static_cast<std::size_t>(std::max(sampleCount, 0)));
  ToneGenerator generator(rate);
  generator.Start(TonePeriod(spectrum, rate));
  // The fade-out's last step reaches 0 on the last sample.
  const std::size_t fadeOut = std::min(samples.size(), static_cast<std::size_t>(generator.FadeLength()) + 1);
  const std::span<double> all(samples);
  generator.Render(all.first(all.size() - fadeOut));
  generator.Stop();
  generator.Render(all.last(fadeOut));
  return samples;
}

}  // namespace fourier
