#pragma once

// The tone of the signal (dsp/tone.hpp) on the system's default audio output, through Qt
// Multimedia. The player writes the samples itself, a few milliseconds at a time, into a
// QAudioSink that keeps only about 25 ms buffered, so a change is heard within 50 ms: at most
// what is buffered, then the next period boundary of the 220 Hz fundamental, where the new
// tone crossfades in over one period. It never shows a box: without an output device, or with
// one that plays neither 44.1 nor 48 kHz, it is unavailable and says why in the status bar's
// words, and Play does nothing.
//
// When the device fails (the sound server has gone), the player tries a new sink every second
// for a while and is available again as soon as one opens. Nothing else tells it that the
// server is back: Qt 6.4's PulseAudio backend sends no audioOutputsChanged either way, and
// reaches the server again only if it is back within about 3 s of going; after that no sink
// opens until the program is restarted, and the player says so.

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

#include "dsp/tone.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Whether the default output device takes a format the tone can be played in.
  bool Available() const { return problem_ == Problem::None; }
  // Why the player is unavailable, for the status bar; empty while it is available.
  QString UnavailableReason() const;
  // True from a Play that started until Stop, or until the device failed.
  bool Playing() const { return playing_; }
  // The output's samples per second while the device is open, else 0.
  int32_t Rate() const { return generator_ ? generator_->Rate() : 0; }

  // Plays the tone of the packed spectrum (see SignalSpectrum for the document's), fading in;
  // while playing, as Update. Returns whether it plays; false without a usable device, and
  // then nothing changes. EOverflow or EInvalidOp for a spectrum that is not finite.
  bool Play(const TSampleArray& spectrum);
  // Changes the playing tone to the spectrum's at the next period boundary; nothing while
  // stopped.
  void Update(const TSampleArray& spectrum);
  // Fades out over 10 ms; the device is closed once the fade has been played.
  void Stop();

 signals:
  void playingChanged(bool playing);
  // Availability or, while unavailable, the reason changed.
  void availabilityChanged(bool available);

 private:
  // Looks at the default output device again; tells when availability changed.
  void CheckDevice();
  // Writes as many samples as the sink has room for.
  void Feed();
  // Closes the device at once.
  void Close();
  enum class Problem { None, NoDevice, NoFormat, OpenFailed, Failed, Lost };
  // Ends playing after the device failed: closed, unavailable for `problem` until a new sink
  // opens (Recheck) or the devices change.
  void Fail(Problem problem);
  // Tries a new sink on the default device, and closes it at once: available again when it
  // opens; after the last try, Lost.
  void Recheck();

  QMediaDevices devices_;
  QAudioDevice device_;
  std::optional<QAudioFormat> format_;
  Problem problem_ = Problem::None;
  QAudioSink* sink_ = nullptr;   // a child, while the device is open
  QIODevice* output_ = nullptr;  // owned by sink_
  std::optional<ToneGenerator> generator_;
  QTimer feeder_;
  QTimer recheck_;
  int rechecks_ = 0;  // tries since the device failed
  std::vector<double> samples_;
  QByteArray bytes_;
  qint64 silentFrames_ = 0;  // written since the fade-out ended
  bool playing_ = false;
};

}  // namespace fourier
