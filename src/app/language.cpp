#include "app/language.hpp"

#include <QCoreApplication>
#include <QTranslator>
#include <array>
#include <string>

#include "platform/plot_texts.hpp"

namespace fourier {
namespace {

// The plots' words as the translation files know them; they are looked up by the texts the
// plots are written with (WrittenText), so the two lists must agree, which the language test
// checks.
[[maybe_unused]] constexpr const char* kPlotWords[] = {
    QT_TRANSLATE_NOOP("fourier::PlotText", "czas [s]"),
    QT_TRANSLATE_NOOP("fourier::PlotText", "okres [s]"),
    QT_TRANSLATE_NOOP("fourier::PlotText", "faza [°]"),
    QT_TRANSLATE_NOOP("fourier::PlotText", "poziom [dB], 60 dB"),
};

QString current = QStringLiteral("pl");
QTranslator* installed = nullptr;

}  // namespace

QList<Language> AvailableLanguages() {
  return {{QStringLiteral("pl"), QStringLiteral("Polski")}, {QStringLiteral("en"), QStringLiteral("English")}};
}

QString CurrentLanguage() { return current; }

bool SetLanguage(const QString& code) {
  if (code == current) return true;
  QTranslator* next = nullptr;
  if (code != QLatin1String("pl")) {
    next = new QTranslator(QCoreApplication::instance());
    if (!next->load(QStringLiteral(":/i18n/fourier_%1.qm").arg(code))) {
      delete next;
      return false;
    }
  }
  // The plots' words first: the windows redraw when their LanguageChange arrives.
  std::array<std::string, kPlotTextCount> words;
  for (std::size_t i = 0; i < kPlotTextCount; ++i) {
    const std::string written(WrittenText(static_cast<PlotText>(i)));
    if (next != nullptr) words[i] = next->translate("fourier::PlotText", written.c_str()).toStdString();
  }
  TranslatePlotTexts(words);

  // Each of these tells every window (Qt's LanguageChange).
  current = code;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  installed = next;
  if (next != nullptr) QCoreApplication::installTranslator(next);
  return true;
}

}  // namespace fourier
