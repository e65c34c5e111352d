#pragma once

// A recording the user opens (WAV, FLAC, Ogg Vorbis or Opus, whatever libsndfile reads), as
// mono samples: the mean of its channels, in the decoder's range of -1..1 for integer formats.

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

namespace fourier {

// About three minutes at 48 kHz, 64 MB of samples: more is refused rather than read.
inline constexpr qint64 kMaxRecordingFrames = qint64{1} << 23;

struct Recording {
  std::vector<double> Samples;  // mono, one per frame
  int Rate = 0;                 // frames per second
  int Channels = 0;             // in the file
};

// Decodes the file's bytes, by libsndfile in the media module (app/media/sound_file_reading.hpp).
// The reason, in the user's words, when the bytes are no recording libsndfile knows, hold no
// sound, last longer than kMaxRecordingFrames, claim more than they hold (a WAV header that
// lies, a file cut short) or hold samples that are not finite, and when there is no module.
std::variant<Recording, QString> DecodeRecording(const QByteArray& bytes);

}  // namespace fourier
