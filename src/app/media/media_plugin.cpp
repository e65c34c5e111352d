/*
 * Hands each call of the media interface to the code that does the work: new objects, owned by the
 * caller, for sound output and input, and free functions for sound files and printing.
 */
#include "app/media/media_plugin.hpp"

#include "app/media/page_printing.hpp"
#include "app/media/sink_output.hpp"
#include "app/media/sound_file_reading.hpp"
#include "app/media/source_input.hpp"
#include "app/media/wav_encoding.hpp"

namespace fourier {

std::unique_ptr<ToneOutput> MediaPlugin::MakeToneOutput(ToneOutputEvents events) {
  // Without a usable device the constructor itself calls AvailabilityChanged(false), so that
  // callback must be ready before this returns.
  return std::make_unique<SinkOutput>(std::move(events));
}

std::unique_ptr<SoundInput> MediaPlugin::MakeSoundInput(SoundInputEvents events) {
  return std::make_unique<SourceInput>(std::move(events));
}

std::variant<QByteArray, QString> MediaPlugin::EncodeWav(std::span<const double> samples, int32_t rate) {
  // Qualified, since the bare name would find this method and recurse for ever.
  return fourier::EncodeWav(samples, rate);
}

std::variant<Recording, QString> MediaPlugin::DecodeRecording(const QByteArray& bytes) { return ReadSoundFile(bytes); }

void MediaPlugin::AskToPrint(QWidget* parent, const std::function<void(QPrinter& printer)>& print) {
  fourier::AskToPrint(parent, print);
}

int MediaPlugin::PageWidth(QPrinter& printer) { return fourier::PageWidth(printer); }

bool MediaPlugin::PrintPicture(QPrinter& printer, const QImage& picture, const QString& caption) {
  return fourier::PrintPicture(printer, picture, caption);
}

}  // namespace fourier
