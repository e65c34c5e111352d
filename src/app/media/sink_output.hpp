#pragma once

// The tone's way to the system's default audio output, through Qt Multimedia (in the media
// module). The output pulls the samples itself, a few milliseconds at a time, into a QAudioSink
// that keeps only about 25 ms buffered, so a change is heard within 50 ms. Without an output
// device, or with one that plays neither 44.1 nor 48 kHz, it is unavailable and says why.
//
// A sink, once made, is never deleted while the program runs (app/media/parked_streams.hpp):
// a stopped one waits for the next output on the same device and format.
//
// When the device fails (the sound server has gone), the output tries a new sink every second
// for a while and is available again as soon as one opens. Nothing else tells it that the
// server is back: Qt 6.4's PulseAudio backend sends no audioOutputsChanged either way, and
// reaches the server again only if it is back within about 3 s of going; after that no sink
// opens until the program is restarted, and the output says so.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/media.hpp"

namespace fourier {

class SinkOutput : public QObject, public ToneOutput {
 public:
  explicit SinkOutput(ToneOutputEvents events);
  ~SinkOutput() override;

  bool Available() const override { return problem_ == Problem::None; }
  QString UnavailableReason() const override;
  int32_t Rate() const override;
  bool IsOpen() const override { return open_; }
  bool Open(ToneSource& source) override;
  void Feed() override;

 private:
  // Looks at the default output device again; tells when availability changed.
  void CheckDevice();
  // Closes the device at once.
  void Close();
  enum class Problem { None, NoDevice, NoFormat, OpenFailed, Failed, Lost };
  // Closes the device after it failed: unavailable for `problem` until a new sink opens
  // (Recheck) or the devices change.
  void Fail(Problem problem);
  // Tries a new sink on the default device, and closes it at once: available again when it
  // opens; after the last try, Lost.
  void Recheck();

  ToneOutputEvents events_;
  QMediaDevices devices_;
  QAudioDevice device_;
  std::optional<QAudioFormat> format_;
  Problem problem_ = Problem::None;
  QAudioSink* sink_ = nullptr;    // taken from the parked ones at the first Open; never deleted
  bool open_ = false;             // sink_ started and not stopped since
  QIODevice* output_ = nullptr;   // owned by sink_, while open
  ToneSource* source_ = nullptr;  // while the device is open
  QTimer feeder_;
  QTimer recheck_;
  int rechecks_ = 0;  // tries since the device failed
  std::vector<double> samples_;
  QByteArray bytes_;
  qint64 silentFrames_ = 0;  // written since the source fell silent
};

}  // namespace fourier
