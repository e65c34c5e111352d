/*
 * Drives one tone generator, from which the output pulls samples through Render. The generator is
 * made just before the device opens and is dropped when the output reports that it has drained or
 * failed. It therefore outlasts Stop, since the fade still has to be rendered, and a Play during
 * that fade restarts the same generator at its rate.
 */
#include "app/sound_player.hpp"

#include <utility>

#include "app/media_module.hpp"

namespace fourier {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

ToneOutput* SoundPlayer::Output() const {
  if (!checked_) {
    // Set before the load, so a missing module is not looked for again and later calls return
    // null.
    checked_ = true;
    if (Media* media = MediaModule()) {
      auto* self = const_cast<SoundPlayer*>(this);
      // The output tells of changes from its first look at the device on, not of that look.
      output_ = media->MakeToneOutput({
          .AvailabilityChanged =
              [self](bool available) {
                // output_ is still null while MakeToneOutput runs, which drops a report made
                // during that call.
                if (self->output_) emit self->availabilityChanged(available);
              },
          .Failed = [self](bool wasAvailable) { self->Failed(wasAvailable); },
          .Drained = [self] { self->generator_.reset(); },
      });
    }
  }
  return output_.get();
}

bool SoundPlayer::Available() const {
  const ToneOutput* output = Output();
  return output != nullptr && output->Available();
}

QString SoundPlayer::UnavailableReason() const {
  const ToneOutput* output = Output();
  return output != nullptr ? output->UnavailableReason() : LoadMediaModule().Reason();
}

bool SoundPlayer::Play(const TSampleArray& spectrum) {
  if (playing_) {
    Update(spectrum);
    return true;
  }
  ToneOutput* output = Output();
  if (output == nullptr || (!output->IsOpen() && !output->Available())) return false;
  // Made before anything changes, so a spectrum that is not finite leaves the player as it was.
  TonePeriod period(spectrum, generator_ ? generator_->Rate() : output->Rate());
  if (!output->IsOpen()) {
    // Must exist before Open gets this source: Render and Sounding dereference it unchecked.
    generator_.emplace(period.Rate());
    if (!output->Open(*this)) {
      generator_.reset();
      return false;
    }
  }
  generator_->Start(std::move(period));
  playing_ = true;
  output->Feed();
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

void SoundPlayer::Failed(bool wasAvailable) {
  // All state is settled before the signals, so their slots already see the player stopped.
  const bool wasPlaying = std::exchange(playing_, false);
  generator_.reset();
  if (wasAvailable) emit availabilityChanged(false);
  if (wasPlaying) emit playingChanged(false);
}

}  // namespace fourier
