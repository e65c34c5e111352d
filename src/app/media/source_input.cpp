/*
 * Records a fixed number of seconds from the default audio input and reports the outcome through
 * the SoundInputEvents callbacks. Start opens a stream, Take gathers raw bytes as they arrive, and
 * Finish turns them into mono samples. Finish is reached when enough bytes are in, when the
 * deadline fires or when opening fails. A non-null source_ marks a recording under way, and both
 * Finish and the destructor give the stream to ParkStream.
 */
#include "app/media/source_input.hpp"

#include "app/media/parked_streams.hpp"

#include <QCoreApplication>
#include <QMediaDevices>
#include <cmath>
#include <cstring>
#include <utility>

namespace fourier {
namespace {

// The microphone's words, as the program's translations know them.
QString Tr(const char* text) { return QCoreApplication::translate("fourier::Microphone", text); }

}  // namespace

SourceInput::SourceInput(SoundInputEvents events) : events_(std::move(events)) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] { Finish(); });
  connect(&devices_, &QMediaDevices::audioInputsChanged, this, &SourceInput::CheckDevice);
  CheckDevice();
}

SourceInput::~SourceInput() {
  deadline_.stop();
  input_ = nullptr;
  if (source_ != nullptr) ParkStream(std::exchange(source_, nullptr));
}

// Only a change between having a device and having none is reported; replacing one default device
// by another is silent. The constructor calls this with a null device_, so a device present from
// the start is announced before the constructor returns.
void SourceInput::CheckDevice() {
  const bool was = Available();
  device_ = QMediaDevices::defaultAudioInput();
  if (Available() != was) events_.AvailabilityChanged(Available());
}

QString SourceInput::UnavailableReason() const {
  return Available() ? QString()
                     : Tr(QT_TRANSLATE_NOOP("fourier::Microphone", "Brak urządzenia do nagrywania dźwięku"));
}

bool SourceInput::Start(int seconds) {
  // These two refusals are silent. The later ones, for the format and for opening the stream, call
  // Failed as well as returning false.
  if (Busy() || !Available()) return false;
  // The device's own rate and channels, as 16-bit integers or floats, whichever it takes.
  format_ = device_.preferredFormat();
  if (format_.sampleFormat() != QAudioFormat::Int16 && format_.sampleFormat() != QAudioFormat::Float) {
    format_.setSampleFormat(QAudioFormat::Int16);
  }
  // Finish divides by the frame size and the channel count, so neither may be zero.
  if (!device_.isFormatSupported(format_) || format_.sampleRate() <= 0 || format_.channelCount() <= 0) {
    events_.Failed(Tr(QT_TRANSLATE_NOOP("fourier::Microphone", "Urządzenie „%1” nie nagrywa w żadnym znanym formacie"))
                       .arg(device_.description()));
    return false;
  }
  seconds_ = seconds;
  bytes_.clear();
  source_ = TakeStream<QAudioSource>(device_, format_);
  input_ = source_->start();
  if (input_ == nullptr || source_->error() != QAudio::NoError) {
    Finish();
    return false;
  }
  connect(input_, &QIODevice::readyRead, this, &SourceInput::Take);
  // A device that stalls still ends the recording, with what it gave.
  deadline_.start(seconds * 1000 + 3000);
  return true;
}

void SourceInput::Take() {
  // A readyRead that arrives after Finish finds input_ null and is ignored.
  if (input_ == nullptr) return;
  bytes_.append(input_->readAll());
  // One second at 48000 Hz in 16-bit stereo is 192000 bytes. The 64-bit product matters because
  // int microseconds would overflow beyond 2147 seconds.
  if (bytes_.size() >= format_.bytesForDuration(qint64{seconds_} * 1000000)) Finish();
}

void SourceInput::Finish() {
  deadline_.stop();
  // Remembered before input_ is cleared, because it chooses between the two failure messages
  // below.
  const bool opened = input_ != nullptr;
  input_ = nullptr;
  // source_ is null before any callback runs, so Busy() is already false when the handler is told.
  if (source_ != nullptr) ParkStream(std::exchange(source_, nullptr));
  const qsizetype frameBytes = format_.bytesPerFrame();
  const qint64 wanted = format_.framesForDuration(qint64{seconds_} * 1000000);
  // The division drops an incomplete last frame, and the minimum cuts off what the device
  // delivered beyond the requested time. After a deadline this may be fewer frames than asked for.
  const qint64 frames = std::min<qint64>(bytes_.size() / frameBytes, wanted);
  if (!opened || frames == 0) {
    events_.Failed(opened ? Tr(QT_TRANSLATE_NOOP("fourier::Microphone", "Urządzenie „%1” nie dało żadnego dźwięku"))
                                .arg(device_.description())
                          : Tr(QT_TRANSLATE_NOOP("fourier::Microphone", "Nie można otworzyć urządzenia „%1”"))
                                .arg(device_.description()));
    return;
  }
  fourier::Recording recording;
  recording.Rate = format_.sampleRate();
  recording.Channels = format_.channelCount();
  recording.Samples.resize(static_cast<std::size_t>(frames));
  const char* data = bytes_.constData();
  for (qint64 f = 0; f < frames; ++f) {
    double sum = 0;
    for (int c = 0; c < recording.Channels; ++c) {
      // In 16-bit stereo, channel 1 of frame 10 starts at byte 10 * 4 + 1 * 2 = 42. The value is
      // copied out with memcpy because the byte buffer is not an array of that type.
      const char* at = data + f * frameBytes + c * format_.bytesPerSample();
      if (format_.sampleFormat() == QAudioFormat::Int16) {
        qint16 value;
        std::memcpy(&value, at, sizeof value);
        // Maps -32768 to exactly -1 and 32767 to just under 1.
        sum += value / 32768.0;
      } else {
        float value;
        std::memcpy(&value, at, sizeof value);
        // A NaN or infinite sample counts as silence, so one bad value doesn't spoil the
        // recording.
        sum += std::isfinite(value) ? value : 0.0f;
      }
    }
    recording.Samples[static_cast<std::size_t>(f)] = sum / recording.Channels;
  }
  bytes_.clear();
  events_.Recorded(recording);
}

}  // namespace fourier
