#pragma once

// The media module's one object, which the program's loader asks for (QPluginLoader): it makes
// the sound output and input and does the work of sound files and printing.

#include <QObject>

#include "app/media.hpp"

namespace fourier {

class MediaPlugin : public QObject, public Media {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID FOURIER_MEDIA_IID)
  Q_INTERFACES(fourier::Media)

 public:
  std::unique_ptr<ToneOutput> MakeToneOutput(ToneOutputEvents events) override;
  std::unique_ptr<SoundInput> MakeSoundInput(SoundInputEvents events) override;
  std::variant<QByteArray, QString> EncodeWav(std::span<const double> samples, int32_t rate) override;
  std::variant<Recording, QString> DecodeRecording(const QByteArray& bytes) override;
  void AskToPrint(QWidget* parent, const std::function<void(QPrinter& printer)>& print) override;
  int PageWidth(QPrinter& printer) override;
  bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& caption) override;
};

}  // namespace fourier
