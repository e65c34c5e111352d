#include "app/media/sink_output.hpp"

#include "app/media/parked_streams.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace fourier {
namespace {

constexpr int kBufferMs = 25;  // what the sink keeps buffered: most of the delay of a change
constexpr int kFeedMs = 5;     // how often the buffer is topped up
// After a failure, a new sink is tried every second, for longer than Qt's PulseAudio backend
// waits (3 s) before its one attempt to reach the server again. Not at once: a sink started
// before the backend has seen the server go waits for it for ever.
constexpr int kRecheckMs = 1000;
constexpr int kRechecks = 8;

// The player's words, as the program's translations know them.
QString Tr(const char* text) { return QCoreApplication::translate("fourier::SoundPlayer", text); }

// The first format of the tone that the device takes: its own rate when that is 44.1 or
// 48 kHz, one channel if it can, 16-bit if it can.
std::optional<QAudioFormat> ToneFormat(const QAudioDevice& device) {
  const int preferred = device.preferredFormat().sampleRate();
  std::vector<int> rates{48000, 44100};
  if (preferred == 44100) std::swap(rates[0], rates[1]);
  for (const int rate : rates) {
    for (const int channels : {1, 2}) {
      for (const auto sampleFormat : {QAudioFormat::Int16, QAudioFormat::Float}) {
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(sampleFormat);
        if (device.isFormatSupported(format)) return format;
      }
    }
  }
  return std::nullopt;
}

// Writes each sample into every channel of a frame, in the format's sample type.
void Encode(const std::vector<double>& samples, const QAudioFormat& format, QByteArray& bytes) {
  const int channels = format.channelCount();
  bytes.resize(static_cast<qsizetype>(samples.size()) * format.bytesPerFrame());
  char* out = bytes.data();
  for (const double sample : samples) {
    for (int channel = 0; channel < channels; ++channel) {
      if (format.sampleFormat() == QAudioFormat::Int16) {
        const auto value = static_cast<qint16>(std::lround(sample * 32767));
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
      } else {
        const auto value = static_cast<float>(sample);
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
      }
    }
  }
}

}  // namespace

SinkOutput::SinkOutput(ToneOutputEvents events) : events_(std::move(events)) {
  feeder_.setTimerType(Qt::PreciseTimer);
  feeder_.setInterval(kFeedMs);
  connect(&feeder_, &QTimer::timeout, this, &SinkOutput::Feed);
  connect(&devices_, &QMediaDevices::audioOutputsChanged, this, &SinkOutput::CheckDevice);
  recheck_.setInterval(kRecheckMs);
  connect(&recheck_, &QTimer::timeout, this, &SinkOutput::Recheck);
  CheckDevice();
}

SinkOutput::~SinkOutput() {
  Close();
  if (sink_ != nullptr) ParkStream(std::exchange(sink_, nullptr));
}

void SinkOutput::CheckDevice() {
  recheck_.stop();
  const bool wasAvailable = Available();
  device_ = QMediaDevices::defaultAudioOutput();
  format_ = device_.isNull() ? std::nullopt : ToneFormat(device_);
  problem_ = device_.isNull() ? Problem::NoDevice : !format_ ? Problem::NoFormat : Problem::None;
  if (Available() != wasAvailable) events_.AvailabilityChanged(Available());
}

QString SinkOutput::UnavailableReason() const {
  // Worded when asked, so that it follows the language spoken now.
  switch (problem_) {
    case Problem::None: return {};
    case Problem::NoDevice:
      return Tr(QT_TRANSLATE_NOOP("fourier::SoundPlayer", "Brak urządzenia do odtwarzania dźwięku"));
    case Problem::NoFormat:
      return Tr(QT_TRANSLATE_NOOP("fourier::SoundPlayer", "Urządzenie „%1” nie odtwarza dźwięku 44,1 ani 48 kHz"))
          .arg(device_.description());
    case Problem::OpenFailed:
      return Tr(QT_TRANSLATE_NOOP("fourier::SoundPlayer", "Nie można otworzyć urządzenia „%1”"))
          .arg(device_.description());
    case Problem::Failed:
      return Tr(QT_TRANSLATE_NOOP("fourier::SoundPlayer", "Urządzenie „%1” przestało odtwarzać"))
          .arg(device_.description());
    case Problem::Lost:
      return Tr(QT_TRANSLATE_NOOP("fourier::SoundPlayer", "Dźwięk wróci po ponownym uruchomieniu programu"));
  }
  return {};
}

int32_t SinkOutput::Rate() const {
  if (open_) return sink_->format().sampleRate();
  return Available() && format_ ? format_->sampleRate() : 0;
}

bool SinkOutput::Open(ToneSource& source) {
  if (open_) return true;
  if (!Available()) return false;
  // The device or format may have changed since the sink was taken.
  if (sink_ != nullptr && !StreamFits(*sink_, device_, *format_)) {
    ParkStream(std::exchange(sink_, nullptr));
  }
  if (sink_ == nullptr) sink_ = TakeStream<QAudioSink>(device_, *format_);
  sink_->setBufferSize(format_->bytesForDuration(kBufferMs * 1000));
  output_ = sink_->start();
  open_ = true;
  if (output_ == nullptr || sink_->error() != QAudio::NoError) {
    Fail(Problem::OpenFailed);
    return false;
  }
  connect(sink_, &QAudioSink::stateChanged, this, [this] {
    // Read when delivered: a queued change may be older than the sink's state now.
    const QAudio::Error error = open_ ? sink_->error() : QAudio::NoError;
    // An underrun only delays the sound; the others end it. The sink has closed the device
    // it wrote to: nothing more is written. Not from inside the sink's own signal: Fail
    // stops it.
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
      feeder_.stop();
      output_ = nullptr;
      QMetaObject::invokeMethod(
          this, [this] { Fail(Problem::Failed); }, Qt::QueuedConnection);
    }
  });
  source_ = &source;
  silentFrames_ = 0;
  feeder_.start();
  return true;
}

void SinkOutput::Feed() {
  if (!open_ || output_ == nullptr) return;
  const QAudioFormat format = sink_->format();
  const qsizetype frames = sink_->bytesFree() / format.bytesPerFrame();
  if (frames <= 0) return;
  samples_.resize(static_cast<std::size_t>(frames));
  source_->Render(samples_);
  Encode(samples_, format, bytes_);
  output_->write(bytes_);
  if (source_->Sounding()) {
    silentFrames_ = 0;
    return;
  }
  // Closing the sink drops what it still holds: close once the fade-out must have been played,
  // after twice the buffer of silence and a little more.
  silentFrames_ += frames;
  const qint64 drained = 2 * format.framesForBytes(sink_->bufferSize()) + format.framesForDuration(50000);
  if (silentFrames_ >= drained) {
    Close();
    events_.Drained();
  }
}

void SinkOutput::Close() {
  feeder_.stop();
  if (open_) {
    sink_->disconnect(this);
    sink_->stop();  // kept: see the header
  }
  open_ = false;
  output_ = nullptr;
  source_ = nullptr;
}

void SinkOutput::Fail(Problem problem) {
  const bool wasAvailable = Available();
  Close();
  problem_ = problem;
  rechecks_ = 0;
  recheck_.start();
  events_.Failed(wasAvailable);
}

void SinkOutput::Recheck() {
  ++rechecks_;
  device_ = QMediaDevices::defaultAudioOutput();
  format_ = device_.isNull() ? std::nullopt : ToneFormat(device_);
  bool opens = false;
  if (format_) {
    QAudioSink* probe = TakeStream<QAudioSink>(device_, *format_);
    opens = probe->start() != nullptr && probe->error() == QAudio::NoError;
    ParkStream(probe);
  }
  if (opens) {
    recheck_.stop();
    problem_ = Problem::None;
    events_.AvailabilityChanged(true);
  } else if (rechecks_ >= kRechecks) {
    recheck_.stop();
    problem_ = Problem::Lost;
    events_.AvailabilityChanged(false);  // the reason has changed
  }
}

}  // namespace fourier
