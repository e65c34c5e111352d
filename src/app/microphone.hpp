#pragma once

// One second from the system's default audio input (Qt Multimedia's QAudioSource), as a
// recording whose span the user then chooses like a file's. Without an input device it is
// unavailable and says why, in the status bar's words, as the player does.

#include <QAudioSource>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include "app/recording_file.hpp"

namespace fourier {

class Microphone : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSeconds = 1;

  explicit Microphone(QObject* parent = nullptr);
  ~Microphone() override;

  bool Available() const { return !device_.isNull(); }
  // Why recording is unavailable; empty while it is available.
  QString UnavailableReason() const;
  // Whether a recording is under way.
  bool Busy() const { return source_ != nullptr; }

  // Starts recording kSeconds; `recorded` or `failed` follows. Returns whether it started.
  bool Start();

 signals:
  void availabilityChanged(bool available);
  void recorded(const fourier::Recording& recording);
  void failed(const QString& reason);

 private:
  void CheckDevice();
  void Take();
  void Finish();

  QMediaDevices devices_;
  QAudioDevice device_;
  QAudioSource* source_ = nullptr;  // a child, while recording
  QIODevice* input_ = nullptr;      // owned by source_
  QAudioFormat format_;
  QByteArray bytes_;
  QTimer deadline_;
};

}  // namespace fourier
