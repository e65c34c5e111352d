/*
 * Offers the media module's sound input as Qt signals. The first question or start goes through
 * Input, which loads the module and makes the input once, and the callbacks given to it emit this
 * object's signals.
 */
#include "app/microphone.hpp"

#include "app/media_module.hpp"

namespace fourier {

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone() = default;

SoundInput* Microphone::Input() const {
  if (!checked_) {
    // Set before the attempt, so a missing module is not asked for again.
    checked_ = true;
    if (Media* media = MediaModule()) {
      auto* self = const_cast<Microphone*>(this);
      input_ = media->MakeSoundInput({
          .AvailabilityChanged =
              [self](bool available) {
                // SourceInput reports a device while still being constructed, when input_ is null;
                // that first report is dropped.
                if (self->input_) emit self->availabilityChanged(available);
              },
          .Recorded = [self](const Recording& recording) { emit self->recorded(recording); },
          .Failed = [self](const QString& reason) { emit self->failed(reason); },
      });
    }
  }
  return input_.get();
}

bool Microphone::Available() const {
  const SoundInput* input = Input();
  return input != nullptr && input->Available();
}

QString Microphone::UnavailableReason() const {
  const SoundInput* input = Input();
  return input != nullptr ? input->UnavailableReason() : LoadMediaModule().Reason();
}

bool Microphone::Start() {
  SoundInput* input = Input();
  return input != nullptr && input->Start(kSeconds);
}

}  // namespace fourier
