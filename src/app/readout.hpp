#pragma once

// What the pointer or the keyboard points at in the paint box, and the status bar's words for
// it: a harmonic's number, period, amplitude and phase, or a sample of a band and its value.
// Numbers are written for the user's locale (a decimal comma in Polish); the plots' own labels
// are not.

#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

#include "dsp/waveform.hpp"
#include "state/document.hpp"

namespace fourier {

struct Pointed {
  enum class Kind { Nothing, Harmonic, Generator, Signal };
  Kind What = Kind::Nothing;
  int Index = 0;  // the harmonic 1..127, or the sample 1..256
};

// What lies under (x, y) of a paint box of the given size: a sample in the top band (the
// generator's waveform) or in the middle band (the signal), otherwise the harmonic whose bar
// column holds the point at or above the chart's baseline, as a click there would edit it.
Pointed PointAt(QSize box, int x, int y);

// The harmonic a click at (x, y) edits: the one whose bar column holds the point at or above
// the baseline; 0 for none.
int HarmonicUnder(QSize box, int x, int y);

// The column of harmonic h's bar, from the top of the chart's box to its baseline; empty when
// the box is too small to hold a chart.
QRect HarmonicColumn(QSize box, int h);

// "Harmoniczna 3 · okres 85,33 próbki · amplituda 0,4244 · faza −90,0°": the amplitude and the
// phase of the component A cos(2 pi h t / 256 + phi) of the signal as the middle band shows it.
QString HarmonicReadout(const Document& document, int h, const QLocale& locale);

// "Sygnał: próbka 37 · wartość 1,234" (the middle band), "Generator: ..." (the top band).
QString SampleReadout(const Document& document, const GeneratorControls& controls, Pointed pointed,
                      const QLocale& locale);

// "Okres generatora: 67,00 próbki", for the scroll bar's position.
QString PeriodReadout(int position, const QLocale& locale);

// The readout for what is pointed at; empty for nothing.
QString ReadoutOf(const Document& document, const GeneratorControls& controls, Pointed pointed, const QLocale& locale);

}  // namespace fourier
