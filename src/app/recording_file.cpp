/*
 * Decodes a recording in two steps: the WAV length check runs here on the raw bytes, and only
 * bytes that pass it reach the decoder in the media module.
 */
#include "app/recording_file.hpp"

#include <QCoreApplication>
#include <span>

#include "app/media_module.hpp"
#include "dsp/wav_header.hpp"

namespace fourier {

std::variant<Recording, QString> DecodeRecording(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  if (const auto lie = CheckWavLength(std::span(data, static_cast<std::size_t>(bytes.size())))) {
    return QCoreApplication::translate(
               "fourier::Files",
               "nagłówek WAV zapowiada %1 bajtów dźwięku, a plik ma ich %2: plik jest ucięty lub uszkodzony")
        .arg(lie->Claimed)
        .arg(lie->Available);
  }
  const MediaModuleLoad& media = LoadMediaModule();
  // The load's own reason becomes the answer, so the caller handles a missing module like a bad
  // file.
  if (media.Module == nullptr) return media.Reason();
  return media.Module->DecodeRecording(bytes);
}

}  // namespace fourier
