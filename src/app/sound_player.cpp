#include "app/sound_player.hpp"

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

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
  feeder_.setTimerType(Qt::PreciseTimer);
  feeder_.setInterval(kFeedMs);
  connect(&feeder_, &QTimer::timeout, this, &SoundPlayer::Feed);
  connect(&devices_, &QMediaDevices::audioOutputsChanged, this, &SoundPlayer::CheckDevice);
  recheck_.setInterval(kRecheckMs);
  connect(&recheck_, &QTimer::timeout, this, &SoundPlayer::Recheck);
  CheckDevice();
}

SoundPlayer::~SoundPlayer() {
  feeder_.stop();
  // Deleted here, while the player is whole: the sink may still deliver queued events.
  QAudioSink* sink = std::exchange(sink_, nullptr);
  output_ = nullptr;
  if (sink != nullptr) {
    sink->disconnect(this);
    sink->stop();
    delete sink;
  }
}

void SoundPlayer::CheckDevice() {
  recheck_.stop();
  const bool wasAvailable = Available();
  device_ = QMediaDevices::defaultAudioOutput();
  format_ = device_.isNull() ? std::nullopt : ToneFormat(device_);
  problem_ = device_.isNull() ? Problem::NoDevice : !format_ ? Problem::NoFormat : Problem::None;
  if (Available() != wasAvailable) emit availabilityChanged(Available());
}

QString SoundPlayer::UnavailableReason() const {
  // Worded when asked, so that it follows the language spoken now.
  switch (problem_) {
    case Problem::None: return {};
    case Problem::NoDevice: return tr("Brak urządzenia do odtwarzania dźwięku");
    case Problem::NoFormat:
      return tr("Urządzenie „%1” nie odtwarza dźwięku 44,1 ani 48 kHz").arg(device_.description());
    case Problem::OpenFailed: return tr("Nie można otworzyć urządzenia „%1”").arg(device_.description());
    case Problem::Failed: return tr("Urządzenie „%1” przestało odtwarzać").arg(device_.description());
    case Problem::Lost: return tr("Dźwięk wróci po ponownym uruchomieniu programu");
  }
  return {};
}

bool SoundPlayer::Play(const TSampleArray& spectrum) {
  if (playing_) {
    Update(spectrum);
    return true;
  }
  if (sink_ == nullptr && !Available()) return false;
  // Made before anything changes, so a spectrum that is not finite leaves the player as it was.
  TonePeriod period(spectrum, generator_ ? generator_->Rate() : format_->sampleRate());
  if (sink_ == nullptr) {
    sink_ = new QAudioSink(device_, *format_, this);
    sink_->setBufferSize(format_->bytesForDuration(kBufferMs * 1000));
    output_ = sink_->start();
    if (output_ == nullptr || sink_->error() != QAudio::NoError) {
      Fail(Problem::OpenFailed);
      return false;
    }
    connect(sink_, &QAudioSink::stateChanged, this, [this] {
      const QAudio::Error error = sink_ != nullptr ? sink_->error() : QAudio::NoError;
      // An underrun only delays the sound; the others end it. The sink has closed the device
      // it wrote to: nothing more is written. Not from inside the sink's own signal: Fail
      // deletes it.
      if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
        feeder_.stop();
        output_ = nullptr;
        QMetaObject::invokeMethod(
            this, [this] { Fail(Problem::Failed); }, Qt::QueuedConnection);
      }
    });
    generator_.emplace(period.Rate());
    feeder_.start();
  }
  generator_->Start(std::move(period));
  silentFrames_ = 0;
  playing_ = true;
  Feed();
  emit playingChanged(true);
  return true;
}

void SoundPlayer::Update(const TSampleArray& spectrum) {
  if (!playing_) return;
  generator_->Change(TonePeriod(spectrum, generator_->Rate()));
}

void SoundPlayer::Stop() {
  if (!playing_) return;
  generator_->Stop();
  playing_ = false;
  emit playingChanged(false);
}

void SoundPlayer::Feed() {
  if (sink_ == nullptr || output_ == nullptr) return;
  const QAudioFormat format = sink_->format();
  const qsizetype frames = sink_->bytesFree() / format.bytesPerFrame();
  if (frames <= 0) return;
  samples_.resize(static_cast<std::size_t>(frames));
  generator_->Render(samples_);
  Encode(samples_, format, bytes_);
  output_->write(bytes_);
  if (generator_->Sounding()) return;
  // Closing the sink drops what it still holds: close once the fade-out must have been played,
  // after twice the buffer of silence and a little more.
  silentFrames_ += frames;
  const qint64 drained = 2 * format.framesForBytes(sink_->bufferSize()) + format.framesForDuration(50000);
  if (silentFrames_ >= drained) Close();
}

void SoundPlayer::Close() {
  feeder_.stop();
  if (sink_ != nullptr) {
    sink_->disconnect(this);
    sink_->stop();
    sink_->deleteLater();
  }
  sink_ = nullptr;
  output_ = nullptr;
  generator_.reset();
}

void SoundPlayer::Fail(Problem problem) {
  const bool wasPlaying = playing_;
  const bool wasAvailable = Available();
  Close();
  playing_ = false;
  problem_ = problem;
  rechecks_ = 0;
  recheck_.start();
  if (wasAvailable) emit availabilityChanged(false);
  if (wasPlaying) emit playingChanged(false);
}

void SoundPlayer::Recheck() {
  ++rechecks_;
  device_ = QMediaDevices::defaultAudioOutput();
  format_ = device_.isNull() ? std::nullopt : ToneFormat(device_);
  bool opens = false;
  if (format_) {
    QAudioSink probe(device_, *format_);
    opens = probe.start() != nullptr && probe.error() == QAudio::NoError;
    probe.stop();
  }
  if (opens) {
    recheck_.stop();
    problem_ = Problem::None;
    emit availabilityChanged(true);
  } else if (rechecks_ >= kRechecks) {
    recheck_.stop();
    problem_ = Problem::Lost;
    emit availabilityChanged(false);  // the reason has changed
  }
}

}  // namespace fourier
