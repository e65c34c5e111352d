#pragma once

// The language the program speaks. It is written in Polish, and Polish is the default with its
// texts exactly as written; another language comes from a translation built into the program
// (Qt's translation files), for the widgets, the menus, the readouts and the plots' own words.

#include <QList>
#include <QString>

namespace fourier {

struct Language {
  QString Code;  // "pl", "en"
  QString Name;  // in the language itself: "Polski", "English"
};

// The languages there are, the default first.
QList<Language> AvailableLanguages();

// The code of the language spoken now.
QString CurrentLanguage();

// Speaks `code` from now on: every open window retranslates itself (Qt's LanguageChange) and
// the plots draw their words in it. False, changing nothing, for a language there is no
// translation of. Needs the application object.
bool SetLanguage(const QString& code);

}  // namespace fourier
