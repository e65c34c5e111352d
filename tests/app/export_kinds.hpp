#pragma once

// The four exports of the lesson's document, for the tests of files that cannot be written.

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "app/export_files.hpp"
#include "app/lesson_document.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"

namespace fourier::testing_support {

enum class Kind { Csv, Wav, Png, Svg };

inline std::string KindName(Kind kind) {
  static const char* const kinds[] = {"Csv", "Wav", "Png", "Svg"};
  return kinds[static_cast<int>(kind)];
}

// The paint box's picture of the document at a device-pixel ratio, as the window keeps it.
inline QImage Picture(const Document& document, double ratio) {
  QImage picture(static_cast<int>(513 * ratio), static_cast<int>(480 * ratio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QtCanvas canvas;
  canvas.Begin(&picture);
  RedrawDocument(document, canvas, 513, 480, SquareControls());
  canvas.End();
  return picture;
}

// Exports the lesson's document as `kind` to `path`; the message, as the window would show it.
inline std::optional<QString> Export(Kind kind, const QString& path) {
  static const Document document = LessonDocument();
  switch (kind) {
    case Kind::Csv: return ExportCsv(path, document);
    case Kind::Wav: return ExportWav(path, document);
    case Kind::Png: return ExportPng(path, Picture(document, 1.0));
    case Kind::Svg: return ExportSvg(path, document, SquareControls(), ChartView::Amplitude, QSize(513, 480));
  }
  return std::nullopt;
}

}  // namespace fourier::testing_support
