#pragma once

// Sound files written by libsndfile, the field's well-kept library for them, into memory, so
// the caller decides where the bytes go and can write them whole or not at all.

#include <QByteArray>
#include <cstdint>
#include <span>

namespace fourier {

// A WAV file of the samples (from -1 to 1; beyond is clipped) as 16-bit PCM, one channel, at
// `rate` samples per second: each sample times 32767, rounded half away from zero.
// std::runtime_error with libsndfile's text when it refuses.
QByteArray EncodeWav(std::span<const double> samples, int32_t rate);

}  // namespace fourier
