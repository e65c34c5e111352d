#pragma once

// Recording from the system's default audio input (Qt Multimedia's QAudioSource, in the media
// module), as a recording whose span the user then chooses like a file's. Without an input
// device it is unavailable and says why, in the status bar's words, as the output does.

#include <QAudioSource>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include "app/media.hpp"

namespace fourier {

class SourceInput : public QObject, public SoundInput {
 public:
  explicit SourceInput(SoundInputEvents events);
  ~SourceInput() override;

  bool Available() const override { return !device_.isNull(); }
  QString UnavailableReason() const override;
  bool Busy() const override { return source_ != nullptr; }
  bool Start(int seconds) override;

 private:
  void CheckDevice();
  void Take();
  void Finish();

  SoundInputEvents events_;
  QMediaDevices devices_;
  QAudioDevice device_;
  QAudioSource* source_ = nullptr;  // while recording; parked after (app/media/parked_streams.hpp)
  QIODevice* input_ = nullptr;      // owned by source_
  QAudioFormat format_;
  int seconds_ = 0;
  QByteArray bytes_;
  QTimer deadline_;
};

}  // namespace fourier
