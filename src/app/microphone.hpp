#pragma once

// One second from the system's default audio input, which the media module reaches
// (app/media.hpp: SoundInput), as a recording whose span the user then chooses like a file's.
// Without the module or an input device it is unavailable and says why, in the status bar's
// words, as the player does; like the player, it loads the module and looks at the device when
// first asked, not when it is made.

#include <QObject>
#include <QString>
#include <memory>

#include "app/media.hpp"
#include "app/recording_file.hpp"

namespace fourier {

class Microphone : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSeconds = 1;

  explicit Microphone(QObject* parent = nullptr);
  ~Microphone() override;

  // Loads the module and looks at the input device, once.
  void Check() { Input(); }
  // Whether Check has been done, without doing it.
  bool Checked() const { return checked_; }

  bool Available() const;
  // Why recording is unavailable; empty while it is available.
  QString UnavailableReason() const;
  // Whether a recording is under way.
  bool Busy() const { return input_ != nullptr && input_->Busy(); }

  // Starts recording kSeconds; `recorded` or `failed` follows. Returns whether it started.
  bool Start();

 signals:
  void availabilityChanged(bool available);
  void recorded(const fourier::Recording& recording);
  void failed(const QString& reason);

 private:
  // The input, made at the first question; null without the module.
  SoundInput* Input() const;

  mutable bool checked_ = false;
  mutable std::unique_ptr<SoundInput> input_;
};

}  // namespace fourier
