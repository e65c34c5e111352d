#include "app/export_files.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>

#include "app/media_module.hpp"
#include "dsp/csv_table.hpp"
#include "dsp/tone.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/svg_canvas.hpp"

namespace fourier {
namespace {

// Writes the bytes whole. A write to a nearly full disk (or past a size limit) first writes
// what fits and reports no error; only the next write fails, with the reason. QSaveFile would
// commit the short file, so every short write is followed up until it is all written or fails.
std::optional<QString> WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered: QSaveFile would also commit a short write left over in its buffer.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailureText(path, file.errorString());
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return WriteFailureText(path, reason);
    }
    done += written;
  }
  if (!file.commit()) return WriteFailureText(path, file.errorString());
  return std::nullopt;
}

// Makes the bytes of a file, then writes them; a failure of the program's own (a transform
// that overflows, an image the encoder refuses) becomes the message's reason.
std::optional<QString> WriteMade(const QString& path, const std::function<QByteArray()>& make) {
  QByteArray bytes;
  try {
    bytes = make();
  } catch (const std::exception& failure) {
    return WriteFailureText(path, QString::fromUtf8(failure.what()));
  }
  return WriteBytes(path, bytes);
}

}  // namespace

QString SuggestedExportName(const GeneratorControls& controls, const QString& suffix) {
  // Of several checked the generator draws the last, as here.
  const char* waveform = controls.Triangle   ? "triangle"
                         : controls.Sawtooth ? "sawtooth"
                         : controls.Impulses ? "impulses"
                         : controls.Square   ? "square"
                                             : "sine";
  return QStringLiteral("fourier-%1-%2.%3")
      .arg(QLatin1String(waveform))
      .arg(std::lround(PeriodOf(controls)))
      .arg(suffix);
}

std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes) { return WriteBytes(path, bytes); }

QString WriteFailureText(const QString& path, const QString& reason) {
  return QCoreApplication::translate("fourier::Export", "Nie można zapisać pliku „%1”: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> ExportCsv(const QString& path, const Document& document) {
  return WriteMade(path, [&document] {
    const std::string text = DocumentCsv(document);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
  });
}

std::optional<QString> ExportWav(const QString& path, const Document& document) {
  const MediaModuleLoad& media = LoadMediaModule();
  if (media.Module == nullptr) return WriteFailureText(path, media.Reason());
  return WriteMade(path, [&document, &media] {
    const std::vector<double> samples = RenderTone(SignalSpectrum(document), kWavRate, kWavRate * kWavSeconds);
    auto wav = media.Module->EncodeWav(samples, kWavRate);
    if (const QString* refusal = std::get_if<QString>(&wav)) throw std::runtime_error(refusal->toStdString());
    return std::get<QByteArray>(std::move(wav));
  });
}

std::optional<QString> ExportPng(const QString& path, const QImage& picture) {
  return WriteMade(path, [&picture] {
    QImage marked = picture;
    const int dotsPerMeter = static_cast<int>(std::lround(96 * picture.devicePixelRatio() / 0.0254));
    marked.setDotsPerMeterX(dotsPerMeter);
    marked.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(marked)) throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
  });
}

QByteArray SvgPicture(const Document& document, const GeneratorControls& controls, ChartView view, QSize box) {
  SvgCanvas canvas(box.width(), box.height());
  RedrawDocument(document, canvas, box.width(), box.height(), controls, view);
  return canvas.Finish();
}

std::optional<QString> ExportSvg(const QString& path, const Document& document, const GeneratorControls& controls,
                                 ChartView view, QSize box) {
  return WriteMade(path, [&] { return SvgPicture(document, controls, view, box); });
}

}  // namespace fourier
