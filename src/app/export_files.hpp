#pragma once

// Keeping what the user made: the paint box's picture as PNG or SVG, the data as CSV, the sound
// as WAV. Each file is written whole or not at all: into a temporary file beside it that
// replaces the path only once everything is written (QSaveFile), so a failure leaves the path
// as it was and no half-written file behind. A failure gives one message that names the file
// and the reason; success gives none. Nothing here changes the document.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "dsp/waveform.hpp"
#include "plot/chart_view.hpp"
#include "state/document.hpp"

namespace fourier {

// A file name that says what it holds: "fourier-square-256.png" for the square wave of period
// 256 (the generator's waveform and its period rounded to whole samples) and `suffix` "png".
QString SuggestedExportName(const GeneratorControls& controls, const QString& suffix);

// The sound file: the tone (dsp/tone.hpp) for this long, at this rate.
inline constexpr int32_t kWavRate = 44100;
inline constexpr int32_t kWavSeconds = 2;

// Writes the bytes whole or not at all; the message when the file could not be written.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes);

// The message for a file that could not be written: "Nie można zapisać pliku „path”: reason".
QString WriteFailureText(const QString& path, const QString& reason);

// The document's signal and spectrum as the CSV table of dsp/csv_table.hpp.
std::optional<QString> ExportCsv(const QString& path, const Document& document);

// The tone of the document's signal, kWavSeconds long with its fades, as a 16-bit PCM mono WAV
// at kWavRate, encoded by the media module (app/media/wav_encoding.hpp); without the module,
// the message says why.
std::optional<QString> ExportWav(const QString& path, const Document& document);

// The paint box's picture as PNG, pixel for pixel at its device-pixel ratio, marked with the
// matching resolution (96 dpi times the ratio) so that it shows at its logical size.
std::optional<QString> ExportPng(const QString& path, const QImage& picture);

// The paint box of `box` logical pixels as SVG: the document drawn anew (RedrawDocument) with
// the generator's controls and the chart's view on an SvgCanvas (platform/qt/svg_canvas.hpp).
QByteArray SvgPicture(const Document& document, const GeneratorControls& controls, ChartView view, QSize box);
std::optional<QString> ExportSvg(const QString& path, const Document& document, const GeneratorControls& controls,
                                 ChartView view, QSize box);

}  // namespace fourier
