/*
 * Encodes mono samples as a 16-bit WAV file held in memory. EncodeWav opens libsndfile on a
 * MemoryFile whose array grows as the callbacks write to it, converts the samples to integers
 * itself and writes them in one call. The bytes are returned only after a successful close, since
 * closing completes the file.
 */
#include "app/media/wav_encoding.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fourier {
namespace {

// A growing file in memory for libsndfile's virtual I/O.
struct MemoryFile {
  QByteArray bytes;
  sf_count_t position = 0;
};

MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }

sf_count_t Length(void* user) { return Of(user).bytes.size(); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  MemoryFile& file = Of(user);
  // Any whence other than SEEK_CUR and SEEK_END counts from the start.
  const sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
  if (base + offset < 0) return -1;
  file.position = base + offset;
  return file.position;
}

sf_count_t Read(void* data, sf_count_t count, void* user) {
  MemoryFile& file = Of(user);
  const sf_count_t available = std::clamp<sf_count_t>(file.bytes.size() - file.position, 0, count);
  std::memcpy(data, file.bytes.constData() + file.position, static_cast<std::size_t>(available));
  file.position += available;
  return available;
}

sf_count_t Write(const void* data, sf_count_t count, void* user) {
  MemoryFile& file = Of(user);
  const sf_count_t end = file.position + count;
  // Growth happens only past the present end, so going back to rewrite the header keeps the data
  // after it. With 44 bytes, position 50 and count 4, the size becomes 54 and bytes 44 to 49 are
  // zero.
  if (end > file.bytes.size()) file.bytes.resize(static_cast<qsizetype>(end), '\0');
  std::memcpy(file.bytes.data() + file.position, data, static_cast<std::size_t>(count));
  file.position = end;
  return count;
}

sf_count_t Tell(void* user) { return Of(user).position; }

}  // namespace

std::variant<QByteArray, QString> EncodeWav(std::span<const double> samples, int32_t rate) {
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  MemoryFile file;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (sound == nullptr) return QString::fromUtf8(sf_strerror(nullptr));
  // Converted here rather than by libsndfile, whose scale for doubles differs between versions.
  std::vector<short> pcm(samples.size());
  // Clamping before scaling keeps the result within a short: 2.0 gives 32767, -1.0 gives -32767
  // and 0.5 gives 16384.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](double x) { return static_cast<short>(std::lround(std::clamp(x, -1.0, 1.0) * 32767)); });
  const auto count = static_cast<sf_count_t>(pcm.size());
  const bool written = sf_write_short(sound, pcm.data(), count) == count;
  // The text must be fetched while the handle is open, as sf_close invalidates it.
  const QString failure = written ? QString() : QString::fromUtf8(sf_strerror(sound));
  // The handle is closed whether or not the write succeeded. When both steps fail, the write's own
  // message is the one returned.
  if (sf_close(sound) != 0 && written) return QStringLiteral("libsndfile could not finish the file");
  if (!written) return failure;
  return file.bytes;
}

}  // namespace fourier
