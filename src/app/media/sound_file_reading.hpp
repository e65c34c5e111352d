#pragma once

// Sound files read by libsndfile (in the media module), from memory: WAV, FLAC, Ogg Vorbis or
// Opus, whatever it reads, as mono samples.

#include <QByteArray>
#include <QString>
#include <variant>

#include "app/recording_file.hpp"

namespace fourier {

// Decodes the file's bytes into the mean of their channels, in the decoder's range of -1..1 for
// integer formats. The reason, in the user's words, when the bytes are no recording libsndfile
// knows, hold no sound, last longer than kMaxRecordingFrames, hold fewer frames than their
// header claims or hold samples that are not finite. (A WAV header that claims more bytes than
// the file has is caught before, by DecodeRecording.)
std::variant<Recording, QString> ReadSoundFile(const QByteArray& bytes);

}  // namespace fourier
