#pragma once

// The lesson on paper (or in a PDF): the paint box's picture drawn anew at the printer's
// resolution, as a display scale would draw it, with a caption that says what it shows and when.
// The media module prints them (app/media/page_printing.hpp).

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

#include "dsp/waveform.hpp"
#include "dsp/window_function.hpp"
#include "plot/chart_view.hpp"
#include "state/document.hpp"

namespace fourier {

// The paint box of `box` logical pixels drawn from the document (RedrawDocument) into a picture
// at device-pixel ratio `ratio`: the same lines and texts as on a screen of that scale. A null
// picture for an empty box.
QImage RenderPicture(const Document& document, const GeneratorControls& controls, ChartView view, WindowFunction window,
                     QSize box, qreal ratio);

// "Fala prostokątna, okres 256,00 próbki · widmo amplitudowe · <date and time>", in the language
// of now, the numbers and the date in `locale`'s way.
QString PrintCaption(const GeneratorControls& controls, ChartView view, const QDateTime& when, const QLocale& locale);

// The ratio at which a picture of `box` logical pixels fills `width` device pixels of a page,
// at most kMostPrintRatio (a picture of a few tens of megabytes at most).
inline constexpr qreal kMostPrintRatio = 6;
qreal PrintRatio(QSize box, int width);

}  // namespace fourier
