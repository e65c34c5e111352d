#pragma once

// The tone of the signal (dsp/tone.hpp) on the system's default audio output, which the media
// module reaches (app/media.hpp: ToneOutput). The player keeps the tone's generator and the
// output pulls its samples, keeping only about 25 ms buffered, so a change is heard within
// 50 ms: at most what is buffered, then the next period boundary of the 220 Hz fundamental,
// where the new tone crossfades in over one period. It never shows a box: without the module,
// without an output device, or with one that plays neither 44.1 nor 48 kHz, it is unavailable
// and says why in the status bar's words, and Play does nothing.
//
// The module is loaded, and the device looked at, when the player is first asked (Check, or
// any question below but Checked and Playing), not when it is made: the window asks once its
// first frame is on the screen. When the device fails, the output tries to reach it again for
// a while (app/media/sink_output.hpp).

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/media.hpp"
#include "dsp/tone.hpp"
#include "platform/sample_array.hpp"

namespace fourier {

class SoundPlayer : public QObject, private ToneSource {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Loads the module and looks at the output device, once.
  void Check() { Output(); }
  // Whether Check has been done, without doing it.
  bool Checked() const { return checked_; }

  // Whether the default output device takes a format the tone can be played in.
  bool Available() const;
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
  // Availability or, while unavailable, the reason changed since the device was first looked at.
  void availabilityChanged(bool available);

 private:
  // The output, made at the first question; null without the module.
  ToneOutput* Output() const;
  void Render(std::span<double> out) override { generator_->Render(out); }
  bool Sounding() const override { return generator_->Sounding(); }
  // The output's device failed while open.
  void Failed(bool wasAvailable);

  std::optional<ToneGenerator> generator_;  // while the device is open
  bool playing_ = false;
  // Made at the first question, which may be a const one. Declared last, so that it goes first:
  // it renders from generator_.
  mutable bool checked_ = false;
  mutable std::unique_ptr<ToneOutput> output_;
};

}  // namespace fourier
