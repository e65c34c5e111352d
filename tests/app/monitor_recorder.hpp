#pragma once

// Listening to what the test's own PulseAudio server plays: its null sink's monitor recorded by
// parec, and 100 ms blocks of the recording told apart by their harmonics at 220 Hz x k.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

#include "app/lesson_document.hpp"
#include "app/pulse_server.hpp"
#include "dsp/fft.hpp"
#include "dsp/waveform.hpp"

namespace fourier::testing_support {

inline constexpr int kRate = PulseServer::kRate;  // so that the recording is not resampled
inline const QString kSink = PulseServer::kSink;

// parec on the sink's monitor, raw 16-bit mono at the sink's rate into a file.
class Recorder {
 public:
  Recorder(const PulseServer& server, const QString& path) : server_(server), path_(path) {
    parec_.setStandardOutputFile(path);
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--server=") + server_.Server(), QStringLiteral("--device=%1.monitor").arg(kSink),
                  QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
  }

  // Whether parec started and its stream reached the server.
  bool Recording() {
    if (!parec_.waitForStarted(10000)) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::optional<QString> outputs =
          server_.Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
      if (outputs && !outputs->trimmed().isEmpty()) return true;
      QTest::qWait(50);
    }
    return false;
  }

  // Stops recording; the samples, from -1 to 1.
  std::vector<double> Stop() {
    parec_.terminate();
    if (!parec_.waitForFinished(5000)) parec_.kill();
    QFile file(path_);
    std::vector<double> samples;
    if (!file.open(QIODevice::ReadOnly)) return samples;
    const QByteArray raw = file.readAll();
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
      const auto value = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | static_cast<uint8_t>(raw[i + 1]) << 8);
      samples.push_back(value / 32768.0);
    }
    return samples;
  }

 private:
  const PulseServer& server_;
  QString path_;
  QProcess parec_;
};

// |X(f)| for a component a cos(2 pi f m / rate + phi) of the block: a.
inline double AmplitudeAt(const std::vector<double>& x, std::size_t from, std::size_t count, double f) {
  std::complex<double> sum = 0;
  for (std::size_t m = 0; m < count; ++m) {
    sum += x[from + m] * std::polar(1.0, -2 * std::numbers::pi * f * static_cast<double>(m) / kRate);
  }
  return 2 * std::abs(sum) / static_cast<double>(count);
}

// What a block of 100 ms sounds like: 4800 samples, 22 whole periods of 220 Hz, so every
// harmonic lies on a bin of its own.
enum class Heard { Silence, Square, Edited, Other };
inline constexpr std::size_t kBlock = kRate / 10;

inline Heard Classify(const std::vector<double>& x, std::size_t from) {
  double a[8];
  for (const int k : {1, 3, 5, 7}) a[k] = AmplitudeAt(x, from, kBlock, 220.0 * k);
  double power = 0;
  for (std::size_t m = 0; m < kBlock; ++m) power += x[from + m] * x[from + m] / kBlock;
  if (power < 1e-6) return Heard::Silence;
  if (a[1] < 0.1) return Heard::Other;
  const auto near = [](double ratio, double expected) { return std::abs(ratio - expected) < 0.03; };
  // The square wave: 1, 1/3, 1/5, 1/7 of the fundamental.
  if (near(a[3] / a[1], 1.0 / 3) && near(a[5] / a[1], 1.0 / 5) && near(a[7] / a[1], 1.0 / 7)) return Heard::Square;
  // The edited one: the 3rd and 5th gone, the 7th still there.
  if (a[3] / a[1] < 0.01 && a[5] / a[1] < 0.01 && near(a[7] / a[1], 1.0 / 7)) return Heard::Edited;
  return Heard::Other;
}

// The lesson's square wave alone, +1 then -1 over 256 samples: odd harmonics in 1/k.
inline TSampleArray SquareSpectrum() {
  TSampleArray spectrum;
  GenerateWaveform(SquareControls(), 256, spectrum);
  RealFFT(spectrum, 128, +1);
  return spectrum;
}

}  // namespace fourier::testing_support
