/*
 * Draws the document into a picture apart from any widget and words the caption that goes with it.
 * RenderPicture makes a white image at a given device-pixel ratio and runs a whole redraw pass on
 * it; PrintRatio works out such a ratio from a page width. PrintCaption names the waveform, period
 * and view from the same controls and view that RenderPicture takes, so both must be given the
 * same values for the words to match the picture.
 */
#include "app/print_page.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"

namespace fourier {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, since Qt looks a text up by
// context and source together.
QString Tr(const char* text) { return QCoreApplication::translate("fourier::Print", text); }

// The waveform the generator draws: of several checked the last wins, as in GenerateWaveform.
QString WaveformName(const GeneratorControls& controls) {
  if (controls.Triangle) return Tr(QT_TRANSLATE_NOOP("fourier::Print", "Fala trójkątna"));
  if (controls.Sawtooth) return Tr(QT_TRANSLATE_NOOP("fourier::Print", "Fala piłokształtna"));
  if (controls.Impulses) return Tr(QT_TRANSLATE_NOOP("fourier::Print", "Impulsy"));
  if (controls.Square) return Tr(QT_TRANSLATE_NOOP("fourier::Print", "Fala prostokątna"));
  return Tr(QT_TRANSLATE_NOOP("fourier::Print", "Sinusoida"));
}

QString ViewName(ChartView view) {
  switch (view) {
    case ChartView::Phase: return Tr(QT_TRANSLATE_NOOP("fourier::Print", "widmo fazowe"));
    case ChartView::Decibel: return Tr(QT_TRANSLATE_NOOP("fourier::Print", "widmo w decybelach"));
    // Falls to the return after the switch, which also serves a value outside the enumeration.
    case ChartView::Amplitude: break;
  }
  return Tr(QT_TRANSLATE_NOOP("fourier::Print", "widmo amplitudowe"));
}

}  // namespace

QImage RenderPicture(const Document& document, const GeneratorControls& controls, ChartView view, WindowFunction window,
                     QSize box, qreal ratio) {
  if (box.isEmpty()) return {};
  // Rounded up so a fractional ratio cuts nothing off: 101 logical pixels at 1.5 need 152, not
  // 151.
  QImage picture(static_cast<int>(std::ceil(box.width() * ratio)), static_cast<int>(std::ceil(box.height() * ratio)),
                 QImage::Format_RGB32);
  // Set before painting begins, so drawing is in logical pixels; the pass is therefore given the
  // box's size, not the picture's.
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);  // the pass clears the whole box; white where a ratio leaves a seam
  QtCanvas canvas;
  canvas.Begin(&picture);
  RedrawDocument(document, canvas, box.width(), box.height(), controls, view, window);
  canvas.End();
  return picture;
}

QString PrintCaption(const GeneratorControls& controls, ChartView view, const QDateTime& when, const QLocale& locale) {
  // One arg call fills every marker in a single pass, so a percent sign in an inserted text is not
  // taken for a marker.
  return Tr(QT_TRANSLATE_NOOP("fourier::Print", "%1, okres %2 próbki · %3 · %4"))
      .arg(WaveformName(controls), locale.toString(PeriodOf(controls), 'f', 2), ViewName(view),
           locale.toString(when, QLocale::LongFormat));
}

qreal PrintRatio(QSize box, int width) {
  if (box.isEmpty() || width <= 0) return 1;
  // Only the width counts. For a box 800 wide, 4000 device pixels give 5, 6000 give 7.5 cut to 6,
  // and 400 give 0.5 raised to 1.
  return std::clamp(static_cast<qreal>(width) / box.width(), qreal(1), kMostPrintRatio);
}

}  // namespace fourier
