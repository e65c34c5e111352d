/*
 * Puts together the text of --help from paragraphs written in Polish and marked for translation.
 * HelpText walks the list in order, fetches each paragraph through CommandLineText, joins them and
 * puts the program's name in last. A paragraph is both the text shown for Polish and the key its
 * translation is found by, so changing its wording changes the key. Nothing here needs the
 * application object, as TranslatedIn loads the translations itself.
 */
#include "app/help_text.hpp"

#include <QCoreApplication>

#include "app/language.hpp"

namespace fourier {
namespace {

// The paragraphs in their order; each is translated whole, so its lines can be laid out anew.
constexpr const char* kHelp[] = {
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Użycie: %1 [opcje] [plik]\n"
                      "Uczy dyskretnej transformacji Fouriera: sygnał z 256 próbek, jego widmo\n"
                      "i kliknięcie prążka, które zmienia tę harmoniczną.\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Opcje:\n"
                      "  -h, --help         Wypisuje tę pomoc i kończy.\n"
                      "  -v, --version      Wypisuje nazwę i wersję programu i kończy.\n"
                      "  --lang <język>     Język okna: pl (polski) lub en (angielski), wielkość\n"
                      "                     liter dowolna. Bez tej opcji: język wybrany ostatnio\n"
                      "                     w Widok → Język, za pierwszym razem język pulpitu\n"
                      "                     (polski dla polskiego, angielski dla każdego innego).\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Argumenty:\n"
                      "  [plik]             Lekcja (.fourier), nagranie (WAV, FLAC, Ogg) lub\n"
                      "                     kolumna liczb (CSV) do otwarcia.\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Okno:\n"
                      "  Górny pas: przebieg generatora (Sinus, Prostok, Impulsy, Piła Alt+A,\n"
                      "  Trójkąt Alt+T), okres z paska przewijania, Dzielnik 256 (Alt+2).\n"
                      "  Środkowy pas: sygnał; Dodaj sin (Alt+D), Zeruj (Alt+Z), Dodaj szum (Alt+S).\n"
                      "  Dolny pas: widmo; kliknięcie lub przeciągnięcie w kolumnie prążka ustawia\n"
                      "  tę harmoniczną.\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Menu i klawisze:\n"
                      "  Plik: Otwórz Ctrl+O, Zapisz Ctrl+S, Zapisz jako, Ostatnie pliki, obraz PNG\n"
                      "    i SVG, dane CSV, dźwięk WAV, Drukuj Ctrl+P (także do PDF), Zakończ Ctrl+Q.\n"
                      "  Edycja: Cofnij Ctrl+Z, Ponów Ctrl+Shift+Z, Kopiuj obraz Ctrl+C.\n"
                      "  Widok: widmo amplitudowe Ctrl+1, fazowe Ctrl+2, w decybelach Ctrl+3,\n"
                      "    Harmoniczne Ctrl+H, Normalizuj sygnał po edycji, Okno (prostokątne, Hann,\n"
                      "    Hamming, Blackman), Osie, Pełny ekran F11, Prezentacja, Język.\n"
                      "  Dźwięk: Odtwarzaj F5 (lub spacja na wykresie), Nagraj 1 s z mikrofonu Ctrl+R.\n"
                      "  Lekcje: Wyzwanie, Następny poziom Ctrl+N, lekcje z przewodnikiem.\n"
                      "  Pomoc: Podręcznik F1, O programie.\n"
                      "  Wykres (Tab za „Dodaj szum”): strzałki w lewo i w prawo, Home i End\n"
                      "    wybierają harmoniczną, strzałki w górę i w dół zmieniają ją o 1 dB\n"
                      "    (o 5° w widmie fazowym), Delete ją usuwa.\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine",
                      "Plik CSV (Plik → Zapisz dane CSV), 256 wierszy pod nagłówkiem:\n"
                      "  sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg\n"
                      "  próbka j i jej wartość; harmoniczna h = j, jej okres 256/h, części\n"
                      "  rzeczywista i urojona F_h, moduł |F_h|, amplituda w jednostkach sygnału\n"
                      "  (2|F_h|/256, jak w pasku stanu) i faza w stopniach (pusta tam, gdzie pasek\n"
                      "  stanu jej nie pokazuje).\n"),
    QT_TRANSLATE_NOOP("fourier::CommandLine", "Więcej: man fourier oraz Pomoc → Podręcznik w oknie.\n"),
};

}  // namespace

// The context must match the one in QT_TRANSLATE_NOOP above, or no translation is found. A text
// without a translation comes back in Polish, so after an edit to one paragraph the English help
// prints that paragraph in Polish among the English ones until the translation file follows.
QString CommandLineText(const QString& code, const char* source) {
  return TranslatedIn(code, "fourier::CommandLine", source);
}

QString HelpText(const QString& program, const QString& code) {
  QString text;
  for (const char* paragraph : kHelp) {
    // Each paragraph already ends its last line, so one more newline leaves a blank line between
    // two. The text is empty only before the first paragraph, so none comes at the top.
    if (!text.isEmpty()) text += u'\n';
    text += CommandLineText(code, paragraph);
  }
  // The name goes in after the lookup, since a source with %1 already replaced would match no
  // translation. arg fills every %1 in the joined text, so a later paragraph that used the marker
  // would get the name as well.
  return text.arg(program);
}

}  // namespace fourier
