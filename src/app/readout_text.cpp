/*
 * Puts a readout that is already measured into translated, locale-formatted text. ReadoutText
 * computes nothing about the signal: the kind picks the sentence, and flags in the readout decide
 * which parts appear. StepText and ColumnRect do similar conversions for undo step names and for
 * columns, the latter into Qt's inclusive rectangle.
 */
#include "app/readout_text.hpp"

#include <QCoreApplication>

namespace fourier {
namespace {

QString Number(const QLocale& locale, double value, int decimals) { return locale.toString(value, 'f', decimals); }

}  // namespace

QString ReadoutText(const Readout& readout, const QLocale& locale) {
  switch (readout.What) {
    case Readout::Kind::Harmonic: {
      // The figures are used only when Measured is set; otherwise the number stands alone.
      if (!readout.Measured) return QCoreApplication::translate("fourier::Readout", "Harmoniczna %1").arg(readout.Index);
      const QString phase = readout.Phased ? Number(locale, readout.PhaseDegrees, 1) + QStringLiteral("°")
                                           : QStringLiteral("—");
      const QString text =
          QCoreApplication::translate("fourier::Readout", "Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4")
              .arg(readout.Index)
              .arg(Number(locale, readout.Period, 2), Number(locale, readout.Amplitude, 4), phase);
      // The suffix is a separate translation that brings its own separator, so it can be appended
      // to the finished sentence.
      if (!readout.ScaleKept) return text;
      return text + QCoreApplication::translate("fourier::Readout", " · skala zachowana");
    }
    case Readout::Kind::Generator:
    case Readout::Kind::Signal:
      return QCoreApplication::translate("fourier::Readout", "%1: próbka %2 · wartość %3")
          .arg(readout.What == Readout::Kind::Generator ? QCoreApplication::translate("fourier::Readout", "Generator") : QCoreApplication::translate("fourier::Readout", "Sygnał"))
          .arg(readout.Index)
          .arg(Number(locale, readout.Value, 4));
    case Readout::Kind::GeneratorPeriod:
      return QCoreApplication::translate("fourier::Readout", "Okres generatora: %1 próbki").arg(Number(locale, readout.Period, 2));
    case Readout::Kind::Leakage:
      // Six significant digits without trailing zeros, unlike the fixed two decimals elsewhere:
      // 67.5 reads 67,5 in Polish and 100 stays 100.
      return QCoreApplication::translate(
                 "fourier::Readout",
                 "okres %1 nie mieści się w 256 próbkach całkowitą liczbę razy: widmo się rozmywa")
          .arg(locale.toString(readout.Period, 'g', 6));
    case Readout::Kind::EditNeedsRectangularWindow:
      return QCoreApplication::translate(
          "fourier::Readout",
          "Widmo z oknem tylko się ogląda: aby edytować, wybierz Widok → Okno → prostokątne");
    case Readout::Kind::Nothing: break;
  }
  return {};
}

QString StepText(const StepName& name) {
  const QString text = QCoreApplication::translate(kStepNameContext, name.Source);
  // Names without a number have no marker, and QString::arg warns at run time when it finds none.
  // The translated text is tested, since that is the one filled in.
  return text.contains(QLatin1String("%1")) ? text.arg(name.Number) : text;
}

QRect ColumnRect(const std::optional<PixelRect>& column) {
  if (!column) return {};
  // Right and Bottom lie just outside the column, while QRect's second corner lies inside: Left 10
  // and Right 15 become columns 10 to 14.
  return QRect(QPoint(column->Left.value(), column->Top.value()),
               QPoint(column->Right.value() - 1, column->Bottom.value() - 1));
}

}  // namespace fourier
