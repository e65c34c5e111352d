#include "app/language.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <map>
#include <memory>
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

const QString kPolish = QStringLiteral("pl");

QString current = kPolish;
// The program's translation and Qt's own, installed for the language of now; Qt's is installed
// for Polish too (the program's texts need none there).
QTranslator* installed = nullptr;
QTranslator* installedQt = nullptr;
bool started = false;  // nothing installed yet: the first SetLanguage installs even Polish

bool Known(const QString& code) {
  for (const Language& language : AvailableLanguages()) {
    if (language.Code == code) return true;
  }
  return false;
}

std::unique_ptr<QTranslator> ProgramTranslation(const QString& code) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/fourier_%1.qm").arg(code))) return nullptr;
  return translator;
}

}  // namespace

QList<Language> AvailableLanguages() {
  return {{kPolish, QStringLiteral("Polski")}, {QStringLiteral("en"), QStringLiteral("English")}};
}

QString StartLanguage(const QString& given, const QString& stored, const QLocale& system) {
  if (Known(given.toLower())) return given.toLower();
  if (Known(stored)) return stored;
  return system.language() == QLocale::Polish ? kPolish : QStringLiteral("en");
}

QString CurrentLanguage() { return current; }

bool SetLanguage(const QString& code) {
  if (started && code == current) return true;
  if (!Known(code)) return false;
  std::unique_ptr<QTranslator> next;
  if (code != kPolish) {
    next = ProgramTranslation(code);
    if (!next) return false;
  }
  // Qt's own texts are English as written; another language has them where Debian's
  // qt6-translations-l10n is installed, and stays English without.
  std::unique_ptr<QTranslator> nextQt;
  if (code != QLatin1String("en")) {
    nextQt = std::make_unique<QTranslator>();
    if (!nextQt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      nextQt.reset();
    }
  }
  // The plots' words first: the windows redraw when their LanguageChange arrives.
  std::array<std::string, kPlotTextCount> words;
  for (std::size_t i = 0; i < kPlotTextCount; ++i) {
    const std::string written(WrittenText(static_cast<PlotText>(i)));
    if (next) words[i] = next->translate("fourier::PlotText", written.c_str()).toStdString();
  }
  TranslatePlotTexts(words);
  // The C library's messages (the reasons of strerror) in the same language, where the
  // system's locale lets gettext choose.
  qputenv("LANGUAGE", code.toLatin1());

  // Each of these tells every window (Qt's LanguageChange).
  current = code;
  started = true;
  for (QTranslator** old : {&installed, &installedQt}) {
    if (*old == nullptr) continue;
    QCoreApplication::removeTranslator(*old);
    delete *old;
    *old = nullptr;
  }
  if (nextQt) {
    installedQt = nextQt.release();
    installedQt->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installedQt);
  }
  if (next) {
    installed = next.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
  }
  return true;
}

QString TranslatedIn(const QString& code, const char* context, const char* source) {
  // Loaded once for each language asked for; the program asks for one or two.
  static std::map<QString, std::unique_ptr<QTranslator>> loaded;
  if (code == kPolish) return QString::fromUtf8(source);
  auto found = loaded.find(code);
  if (found == loaded.end()) found = loaded.emplace(code, ProgramTranslation(code)).first;
  const QString text = found->second ? found->second->translate(context, source) : QString();
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace fourier
