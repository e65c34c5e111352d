/*
 * Decodes a sound file already held in memory into one mono track. ReadSoundFile hands libsndfile
 * a table of callbacks over a MemoryFile, which pairs the caller's bytes with a read position, and
 * checks the stream's header before any sample is decoded. Samples then pulls the frames in blocks
 * and averages their channels. Failures come back as translated text in the variant's other
 * alternative, and a decode that stops early returns no partial recording.
 */
#include "app/media/sound_file_reading.hpp"

#include <sndfile.h>

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace fourier {
namespace {

// The lookup happens at each call, under the same context as the QT_TRANSLATE_NOOP markers. If the
// two contexts differed, the untranslated source text would be shown.
QString Tr(const char* text) { return QCoreApplication::translate("fourier::Files", text); }

// The bytes as a read-only file for libsndfile's virtual I/O.
struct MemoryFile {
  // Borrowed from the caller, so the array has to outlive the open sound.
  const QByteArray* bytes;
  sf_count_t position = 0;
};

MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }
sf_count_t Length(void* user) { return Of(user).bytes->size(); }
// Moving past the end is accepted, and Read then delivers nothing. A target before the first byte
// gives -1 and leaves the position as it was.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  MemoryFile& file = Of(user);
  const sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes->size() : 0;
  if (base + offset < 0) return -1;
  file.position = base + offset;
  return file.position;
}
sf_count_t Read(void* data, sf_count_t count, void* user) {
  MemoryFile& file = Of(user);
  // With 100 bytes, position 96 and count 10, this is 4. At position 120 the difference is -20,
  // which the clamp turns into 0 so that the copy never gets a negative length.
  const sf_count_t available = std::clamp<sf_count_t>(file.bytes->size() - file.position, 0, count);
  if (available > 0) std::memcpy(data, file.bytes->constData() + file.position, static_cast<std::size_t>(available));
  file.position += available;
  return available;
}
// The sound is opened with SFM_READ, so this only fills its place in the callback table.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return Of(user).position; }

struct Closer {
  void operator()(SNDFILE* sound) const { sf_close(sound); }
};

// The recording's samples, each the mean of its channels; what a damaged file lacks is said.
std::variant<Recording, QString> Samples(SNDFILE* sound, const SF_INFO& info) {
  Recording recording;
  recording.Rate = info.samplerate;
  recording.Channels = info.channels;
  // ReadSoundFile has already limited frames to 1..kMaxRecordingFrames, so a header's claim can't
  // reserve more than that. A failed allocation is caught there too.
  recording.Samples.reserve(static_cast<std::size_t>(info.frames));
  // A block of frames at a time, so the channels never take more memory than a block.
  constexpr sf_count_t kBlock = 4096;
  std::vector<double> block(static_cast<std::size_t>(kBlock * info.channels));
  while (static_cast<sf_count_t>(recording.Samples.size()) < info.frames) {
    // The last block may be shorter: 10000 frames are asked for as 4096, 4096 and 1808.
    const sf_count_t wanted = std::min(kBlock, info.frames - static_cast<sf_count_t>(recording.Samples.size()));
    const sf_count_t got = sf_readf_double(sound, block.data(), wanted);
    for (sf_count_t f = 0; f < got; ++f) {
      double sum = 0;
      // Frames are interleaved: in stereo, the second channel of frame 3 is at 3 * 2 + 1 = 7.
      for (int c = 0; c < info.channels; ++c) sum += block[static_cast<std::size_t>(f * info.channels + c)];
      const double mean = sum / info.channels;
      // Checking the mean is enough to catch a NaN or infinity in a single channel, since either
      // one carries through the sum. The message counts samples from 1.
      if (!std::isfinite(mean)) {
        return Tr(QT_TRANSLATE_NOOP("fourier::Files", "próbka %1 nagrania nie jest liczbą skończoną"))
            .arg(static_cast<qint64>(recording.Samples.size()) + 1);
      }
      recording.Samples.push_back(mean);
    }
    // A short read means the decoder has no more to give. Without this exit, reads of zero frames
    // would repeat forever.
    if (got < wanted) break;
  }
  if (static_cast<sf_count_t>(recording.Samples.size()) < info.frames) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files",
                                "plik jest ucięty lub uszkodzony: odczytano %1 z %2 próbek zapowiedzianych w nagłówku"))
        .arg(static_cast<qint64>(recording.Samples.size()))
        .arg(static_cast<qint64>(info.frames));
  }
  return recording;
}

}  // namespace

std::variant<Recording, QString> ReadSoundFile(const QByteArray& bytes) {
  // The order is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  // Declared before `sound`, so it is destroyed after it and the callbacks still have their state
  // while sf_close runs.
  MemoryFile file{&bytes};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, Closer> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
  if (!sound) {
    // There is no handle to ask after a failed open, so the null argument fetches libsndfile's
    // error for the open itself.
    return Tr(QT_TRANSLATE_NOOP("fourier::Files",
                                "to nie jest nagranie WAV, FLAC ani Ogg, które program umie odczytać (%1)"))
        .arg(QString::fromUtf8(sf_strerror(nullptr)));
  }
  // Later code divides by both values, so this check has to come first.
  if (info.channels < 1 || info.samplerate < 1)
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nagranie nie ma kanałów albo częstotliwości próbkowania"));
  if (info.frames < 1) return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nagranie nie ma próbek"));
  if (info.frames > kMaxRecordingFrames) {
    // With as many decimals as it takes to tell the length from the limit.
    const QLocale locale;
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    const double longest = static_cast<double>(kMaxRecordingFrames) / info.samplerate;
    int decimals = 2;
    // If the limit were 60 s and the recording 60.0004 s, two and three decimals would print both
    // alike, and the loop would stop at four: 60.0004 against 60.0000. It gives up at nine.
    while (decimals < 9 && locale.toString(seconds, 'f', decimals) == locale.toString(longest, 'f', decimals)) {
      ++decimals;
    }
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "nagranie trwa %1 s, a program otwiera nagrania do %2 s"))
        .arg(locale.toString(seconds, 'f', decimals), locale.toString(longest, 'f', decimals));
  }
  try {
    return Samples(sound.get(), info);
  } catch (const std::bad_alloc&) {
    return Tr(QT_TRANSLATE_NOOP("fourier::Files", "brak pamięci, by go odczytać"));
  }
}

}  // namespace fourier
