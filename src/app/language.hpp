#pragma once

// The language the program speaks. It is written in Polish, with its texts exactly as written;
// English comes from a translation built into the program (Qt's translation files), for the
// widgets, the menus, the readouts and the plots' own words. Qt's own dialogs (the file
// dialogs, the overwrite question, the buttons of message boxes) speak it through Qt's
// translations (Debian's qt6-translations-l10n) where they have it.

#include <QList>
#include <QLocale>
#include <QString>

namespace fourier {

struct Language {
  QString Code;  // "pl", "en"
  QString Name;  // in the language itself: "Polski", "English"
};

// The languages there are, Polish (the texts as written) first.
QList<Language> AvailableLanguages();

// The language to start in: `given` on the command line (any case) when there is one, else
// the one the user last chose (`stored`), else the desktop's: Polish for a Polish locale,
// English for any other. Codes the program has no translation for are passed over.
QString StartLanguage(const QString& given, const QString& stored, const QLocale& system);

// The code of the language spoken now.
QString CurrentLanguage();

// Speaks `code` from now on: every open window retranslates itself (Qt's LanguageChange), the
// plots draw their words in it, Qt's dialogs use Qt's translations and the system's messages
// (the reasons a file could not be read or written) come in it where the system has them.
// False, changing nothing, for a language there is no translation of. Needs the application
// object.
bool SetLanguage(const QString& code);

// `source` of `context` in language `code`, without the application object (the command
// line's answers come before it exists); the source itself in Polish or without a translation.
QString TranslatedIn(const QString& code, const char* context, const char* source);

}  // namespace fourier
