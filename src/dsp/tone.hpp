#pragma once

// The signal as a sound. Its 256 samples are one period of a tone whose fundamental (harmonic 1)
// sounds at 220 Hz, so harmonic k sounds at 220 k Hz. The tone is the sum of the harmonics of
// the packed spectrum (layout in dsp/fft.hpp) whose frequency lies below the output's Nyquist
// frequency, each with its amplitude and phase: the component A cos(pi k j/n + phi) of the
// samples becomes A cos(2 pi 220 k t + phi) at t seconds. It is evaluated exactly at every
// output sample, never resampled from the 256 points, so nothing aliases. The mean (element 1)
// and the highest harmonic (element 2, far above Nyquist) never sound. One gain brings the
// loudest sample the tone can produce to kTonePeak, so the loudness does not follow the
// signal's scale; a spectrum with no harmonic below Nyquist is silence.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sample_array.hpp"
#include "state/document.hpp"

namespace fourier {

inline constexpr int32_t kToneFundamentalHz = 220;
inline constexpr double kTonePeak = 0.70794578438413791;  // -3 dBFS, 10^(-3/20)
inline constexpr double kToneFadeSeconds = 0.010;         // the fades at start and stop

// The lowest and highest output rates, in samples per second.
inline constexpr int32_t kToneMinRate = 8000;
inline constexpr int32_t kToneMaxRate = 384000;

// The packed spectrum of the document's 256 samples of Signal (the forward RealFFT of a copy):
// what the middle band shows, also while Zeroed, when Signal is constant and the tone silent.
TSampleArray SignalSpectrum(const Document& document);

// One period of the tone at an output rate.
//
// 220 Hz divides no usual rate (44100 / 220 = 200.45... samples), so the samples fall on other
// points of the period from one period to the next. They all lie on one grid, though: sample m
// is at m * 220 / rate periods, a multiple of 1 / Points() with Points() = rate / gcd(220, rate)
// (2205 at 44.1 kHz, 2400 at 48 kHz). The period keeps the tone's value at each grid point, so
// playing it by stepping Step() = 220 / gcd(220, rate) points a sample is exact to the last bit
// and never drifts in phase, however long it plays.
class TonePeriod {
 public:
  // The tone of the packed spectrum's harmonics 1..127 at `rate` samples per second, from
  // kToneMinRate to kToneMaxRate (ERangeError outside). EOverflow or EInvalidOp for a
  // harmonic whose parts are not finite.
  TonePeriod(const TSampleArray& spectrum, int32_t rate);

  int32_t Rate() const { return rate_; }
  int32_t Points() const { return static_cast<int32_t>(values_.size()); }
  int32_t Step() const { return step_; }
  // The highest harmonic that sounds: the largest k with 220 k below rate / 2.
  int32_t TopHarmonic() const { return top_; }
  // The tone at grid point i, 0 <= i < Points(): i / Points() of a period after its start.
  double At(int32_t i) const { return values_[static_cast<std::size_t>(i)]; }

 private:
  int32_t rate_;
  int32_t step_;
  int32_t top_;
  std::vector<double> values_;
};

// The tone as a stream of samples: it fades in over 10 ms when started, changes to a new
// period at the start of the next period of the fundamental, crossfading into it over that one
// period so the waveform never jumps, and fades out over 10 ms when stopped. Each sample takes
// the fade's level, then the level moves one step towards where the last Start or Stop sent it.
class ToneGenerator {
 public:
  // A silent generator for periods of `rate`.
  explicit ToneGenerator(int32_t rate);

  int32_t Rate() const { return rate_; }
  // The length of each fade in samples: 10 ms, rounded (441 at 44.1 kHz).
  int32_t FadeLength() const { return fadeLength_; }

  // Plays `period` (of this rate, else ERangeError). From silence it starts at the beginning
  // of a period with the fade-in, its first sample 0; while still fading out it changes as
  // Change does and fades back in from the level reached.
  void Start(TonePeriod period);
  // Plays `period` from the next period boundary on, crossfading over that period. A change
  // made while another is waiting replaces it; one made during a crossfade waits for its end.
  void Change(TonePeriod period);
  // Fades out; silence from the fade's end on.
  void Stop();

  // True from Start until the fade-out of a Stop has reached silence.
  bool Sounding() const { return target_ > 0 || level_ > 0; }

  // Writes the next out.size() samples, from -kTonePeak to kTonePeak.
  void Render(std::span<double> out);

 private:
  double Gain() const;

  int32_t rate_;
  int32_t fadeLength_;
  TonePeriod current_;
  TonePeriod next_;     // the period crossfaded into, while crossfading
  TonePeriod waiting_;  // the newest change, until a boundary takes it
  bool crossfading_ = false;
  bool changeWaits_ = false;
  int32_t point_ = 0;   // the grid point of the next sample
  int32_t level_ = 0;   // the fade's level, 0..fadeLength_
  int32_t target_ = 0;  // 0 or fadeLength_
};

// `sampleCount` samples of the tone of `spectrum` at `rate`, faded in at the start and out so
// that the last sample is 0: a sound file of the tone.
std::vector<double> RenderTone(const TSampleArray& spectrum, int32_t rate, int32_t sampleCount);

}  // namespace fourier
