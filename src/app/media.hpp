#pragma once

// What the program asks of its media module, fourier_media: the sound output, the microphone,
// sound files and printing, everything that needs Qt Multimedia (and through it PulseAudio and
// Qt Network), libsndfile with its codecs or Qt Print Support. The program does not link those
// libraries: it loads the module when a frame is on the screen or when one of them is first
// needed (app/media_module.hpp), so that its start does not pay for them.
//
// The module and the program share this header alone, and no symbols: the module's objects are
// reached through these interfaces' virtual functions, its values are Qt's and the standard
// library's, and it tells its owner what happened through the callbacks it was made with, on
// the thread of the event loop, never from inside a call of its owner's (except where said).
// Nothing the module does throws: a failure is a value or a callback.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <variant>

#include "app/recording_file.hpp"

class QPrinter;
class QWidget;

namespace fourier {

// Where the tone's samples come from: the player's generator, which the program keeps.
class ToneSource {
 public:
  virtual ~ToneSource() = default;
  // Writes the next out.size() samples, from -1 to 1.
  virtual void Render(std::span<double> out) = 0;
  // False once the tone has faded out to silence.
  virtual bool Sounding() const = 0;
};

struct ToneOutputEvents {
  // Availability or, while unavailable, the reason changed.
  std::function<void(bool available)> AvailabilityChanged;
  // The open device failed and was closed; `wasAvailable` tells whether availability was lost
  // by it (it was, unless an earlier failure already had).
  std::function<void(bool wasAvailable)> Failed;
  // The device was closed after the source had fallen silent and its fade had been played.
  std::function<void()> Drained;
};

// The system's default audio output, at 44.1 or 48 kHz. See app/sound_player.hpp, which plays
// the tone through it, for what unavailability and failures mean to the user.
class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  virtual bool Available() const = 0;
  // Why the output is unavailable, in the status bar's words and the language of now; empty
  // while it is available.
  virtual QString UnavailableReason() const = 0;
  // Samples per second of a tone played now: the open device's, else the one it would open
  // at; 0 while unavailable and closed.
  virtual int32_t Rate() const = 0;
  virtual bool IsOpen() const = 0;
  // Opens the device and from then on pulls samples from `source` (which must outlive the
  // device's closing) a few milliseconds at a time, keeping about 25 ms buffered. False when it
  // does not open: then it is unavailable, and Failed has been called from inside.
  virtual bool Open(ToneSource& source) = 0;
  // Pulls at once as many samples as the device has room for.
  virtual void Feed() = 0;
};

struct SoundInputEvents {
  std::function<void(bool available)> AvailabilityChanged;
  // A recording started by Start ended, with its samples, or without any, and why.
  std::function<void(const Recording& recording)> Recorded;
  std::function<void(const QString& reason)> Failed;
};

// The system's default audio input.
class SoundInput {
 public:
  virtual ~SoundInput() = default;
  virtual bool Available() const = 0;
  // Why recording is unavailable; empty while it is available.
  virtual QString UnavailableReason() const = 0;
  // Whether a recording is under way.
  virtual bool Busy() const = 0;
  // Starts recording `seconds` from the device's own format; Recorded or Failed follows (Failed
  // from inside when the device takes no format the program reads). Returns whether it started.
  virtual bool Start(int seconds) = 0;
};

// The module's one object.
class Media {
 public:
  virtual ~Media() = default;
  // Looks at the default output (input) device at once, and again whenever the devices change.
  virtual std::unique_ptr<ToneOutput> MakeToneOutput(ToneOutputEvents events) = 0;
  virtual std::unique_ptr<SoundInput> MakeSoundInput(SoundInputEvents events) = 0;

  // A WAV file of the samples (from -1 to 1; beyond is clipped) as 16-bit PCM, one channel, at
  // `rate` samples per second; libsndfile's reason when it refuses.
  virtual std::variant<QByteArray, QString> EncodeWav(std::span<const double> samples, int32_t rate) = 0;
  // A recording from a sound file's bytes (WAV, FLAC, Ogg: whatever libsndfile reads), as mono
  // samples; the reason, in the user's words, when the bytes are none.
  virtual std::variant<Recording, QString> DecodeRecording(const QByteArray& bytes) = 0;

  // Shows the print dialog over `parent`; once accepted, calls `print` with the printer chosen.
  virtual void AskToPrint(QWidget* parent, const std::function<void(QPrinter& printer)>& print) = 0;
  // The width of the printer's page in its device pixels, where the picture may go.
  virtual int PageWidth(QPrinter& printer) = 0;
  // Prints one page: the picture as wide as the page allows (keeping its shape) with the caption
  // below it. False when the printer could not be started.
  virtual bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& caption) = 0;
};

}  // namespace fourier

// The interface's name and version: a module built against another version is refused.
#define FOURIER_MEDIA_IID "io.github.fourier.Fourier.Media/1"
Q_DECLARE_INTERFACE(fourier::Media, FOURIER_MEDIA_IID)
