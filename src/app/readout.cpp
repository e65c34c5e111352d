/*
 * Turns a point of the paint box into what lies there, and that into a line of text. PointAt tries
 * the two curve bands and then the chart, yielding a kind and an index; ReadoutOf picks the
 * wording by the kind. The geometry is laid out afresh from the box size on each call, and the
 * values are computed from the document and controls passed in, so nothing is cached between
 * calls. Exceptions from the layout or the transform end here as an empty or shorter answer.
 */
#include "app/readout.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <numbers>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "plot/band_layout.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;
constexpr int kBins = 128;

// Right and bottom edges are excluded, so two bands that share an edge never both hold a point.
bool Holds(const PixelRect& band, int x, int y) {
  return x >= band.Left && x < band.Right && y >= band.Top && y < band.Bottom;
}

// The sample drawn nearest to column x of a band's curve; 0 outside the curve.
int SampleUnder(const PixelRect& band, int x) {
  // Only the horizontal map is asked for, and the time axis has it whatever the samples are.
  CurveScale curve{};
  curve.Left = band.Left;
  curve.Step = TimeAxisOf(band.Left, band.Top, band.Right, band.Bottom, kSamples).Step;
  return curve.SampleAt(x, kSamples).value();
}

QString Number(const QLocale& locale, double value, int decimals) { return locale.toString(value, 'f', decimals); }

}  // namespace

Pointed PointAt(QSize box, int x, int y) {
  try {
    const BandLayout layout = LayOutBands(box.width(), box.height());
    for (const auto& [band, what] : {std::pair{layout.TopBand(), Pointed::Kind::Generator},
                                     std::pair{layout.MiddleBand(), Pointed::Kind::Signal}}) {
      if (!Holds(band, x, y)) continue;
      const int sample = SampleUnder(band, x);
      if (sample > 0) return {what, sample};
      // A point inside a band but off its curve points at nothing; it is not passed on to the
      // chart.
      return {};
    }
    const int h = HarmonicUnder(box, x, y);
    if (h > 0) return {Pointed::Kind::Harmonic, h};
  } catch (const std::exception&) {
    // A box too large for the layout's arithmetic points at nothing.
  }
  return {};
}

int HarmonicUnder(QSize box, int x, int y) {
  try {
    const int bar = BarAt(LayOutBands(box.width(), box.height()).Chart(kBins), kBins, x, y).value();
    // Bars are numbered one ahead of harmonics: bar 4 is harmonic 3. Bar 1 would be harmonic 0,
    // which gives the same 0 as no bar at all.
    return bar > 0 ? bar - 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

QRect HarmonicColumn(QSize box, int h) {
  try {
    const ChartGeometry g = LayOutBands(box.width(), box.height()).Chart(kBins);
    // The inverse of HarmonicUnder's step: harmonic 3 has bar 4.
    const int left = BarLeftOf(g, h + 1).value();
    const int top = g.ChartTop.value();
    const int bottom = g.ChartBase.value();
    if (bottom <= top) return {};
    // QRect built from two points includes both, hence the minus one: a bar 5 wide at 100 covers
    // columns 100 to 104. The baseline row belongs to the column.
    return QRect(QPoint(left, top), QPoint(left + g.BarWidth.value() - 1, bottom));
  } catch (const std::exception&) {
    return {};
  }
}

QString HarmonicReadout(const Document& document, int h, const QLocale& locale) {
  // The signal's own harmonics: the spectrum keeps an edit unscaled, the signal is shown
  // rescaled, and the readout speaks of what is shown.
  TSampleArray transform = document.Signal;
  double amplitude = 0;
  QString phase;
  try {
    // The transform is written over the array, which is why it works on a copy of the signal.
    RealFFT(transform, kBins, 1);
    // Divided by half the sample count to get back to the signal's units: a magnitude of 64 reads
    // as 0.5.
    amplitude = HarmonicAmplitude(transform, h) / kBins;
    double peak = 0;
    // The loudest of harmonics 1 to 127 sets the threshold for the phase; the constant term is
    // left out, so a large offset does not hide phases. For a silent signal both sides of the
    // strict comparison below are 0 and the dash is shown.
    for (int k = 1; k < kBins; ++k) peak = std::max(peak, HarmonicAmplitude(transform, k) / kBins);
    // The phase of rounding noise teaches nothing: the phase view shows none, nor does this.
    phase = amplitude > peak * kLeastPhasedAmplitude
                ? Number(locale, HarmonicPhase(transform, h) * 180 / std::numbers::pi, 1) + QStringLiteral("°")
                : QStringLiteral("—");
  } catch (const std::exception&) {
    // Without a transform there are no figures to give, so only the harmonic's number is named.
    return QCoreApplication::translate("fourier::Readout", "Harmoniczna %1").arg(h);
  }
  const QString period = Number(locale, HarmonicPeriod(kSamples, h), 2);
  return QCoreApplication::translate("fourier::Readout", "Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4")
      .arg(h)
      .arg(period, Number(locale, amplitude, 4), phase);
}

QString SampleReadout(const Document& document, const GeneratorControls& controls, Pointed pointed,
                      const QLocale& locale) {
  double value = 0;
  QString band;
  if (pointed.What == Pointed::Kind::Generator) {
    TSampleArray wave;
    // The waveform is generated again from the controls, because the document's Signal is the
    // other band's data.
    GenerateWaveform(controls, kSamples, wave);
    value = wave[pointed.Index];
    band = QCoreApplication::translate("fourier::Readout", "Generator");
  } else {
    // Reached for every kind but Generator; ReadoutOf sends only Generator and Signal here. The
    // index goes into the array unchanged, so it must already be a valid sample number.
    value = document.Signal[pointed.Index];
    band = QCoreApplication::translate("fourier::Readout", "Sygnał");
  }
  return QCoreApplication::translate("fourier::Readout", "%1: próbka %2 · wartość %3")
      .arg(band)
      .arg(pointed.Index)
      .arg(Number(locale, value, 4));
}

QString PeriodReadout(int position, const QLocale& locale) {
  return QCoreApplication::translate("fourier::Readout", "Okres generatora: %1 próbki")
      .arg(Number(locale, PeriodAt(position), 2));
}

QString ReadoutOf(const Document& document, const GeneratorControls& controls, Pointed pointed, const QLocale& locale) {
  switch (pointed.What) {
    case Pointed::Kind::Harmonic: return HarmonicReadout(document, pointed.Index, locale);
    case Pointed::Kind::Generator:
    case Pointed::Kind::Signal: return SampleReadout(document, controls, pointed, locale);
    case Pointed::Kind::Nothing: break;
  }
  return {};
}

}  // namespace fourier
