#pragma once

// Sound files written by libsndfile, the field's well-kept library for them (in the media
// module), into memory, so the caller decides where the bytes go and can write them whole or
// not at all.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

namespace fourier {

// A WAV file of the samples (from -1 to 1; beyond is clipped) as 16-bit PCM, one channel, at
// `rate` samples per second: each sample times 32767, rounded half away from zero.
// libsndfile's text when it refuses.
std::variant<QByteArray, QString> EncodeWav(std::span<const double> samples, int32_t rate);

}  // namespace fourier
