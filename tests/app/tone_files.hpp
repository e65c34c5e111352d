#pragma once

// Recordings written by the tests themselves through libsndfile: a tone of known harmonics at
// a rate, in a format, mono or stereo.

#include <sndfile.h>

#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

namespace fourier::testing_support {

// The tone: harmonics 1, 2, 3 of `f` with amplitudes 0.5, 0.25, 0.125 (at phases 0.3 k).
inline double ToneAt(double f, double t) {
  double x = 0;
  for (int k = 1; k <= 3; ++k) x += 0.5 / (1 << (k - 1)) * std::sin(2 * std::numbers::pi * k * f * t + 0.3 * k);
  return x;
}

// Writes `seconds` of the tone to `path` as `format` (SF_FORMAT_WAV | SF_FORMAT_PCM_16, ...).
// Stereo gets the tone plus and minus another sine (1234 Hz) in its two channels: only their
// mean is the tone. Returns whether libsndfile wrote it.
inline bool WriteTone(const QString& path, int format, int rate, int channels, double f, double seconds) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sound = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
  if (sound == nullptr) return false;
  const auto frames = static_cast<std::size_t>(rate * seconds);
  std::vector<double> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t j = 0; j < frames; ++j) {
    const double t = static_cast<double>(j) / rate;
    const double other = 0.3 * std::sin(2 * std::numbers::pi * 1234 * t);
    for (int c = 0; c < channels; ++c) {
      samples[j * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          ToneAt(f, t) + (channels == 1 ? 0 : c == 0 ? other : -other);
    }
  }
  const auto written = sf_writef_double(sound, samples.data(), static_cast<sf_count_t>(frames));
  return sf_close(sound) == 0 && written == static_cast<sf_count_t>(frames);
}

}  // namespace fourier::testing_support
