// Written by scripts/lesson-texts from data/lessons: the lessons' texts, marked for translation.

#include "session/lesson_texts.hpp"

namespace fourier {

// Gathers the Polish titles and step texts of the guided lessons into one flat list, so that
// translation tools find them as literals under the context "fourier::Lesson". Each title comes
// just before its own steps, and nothing else marks where a lesson begins: the titles stand at
// elements 0, 9 and 18 of the 25. A text may occur twice, as the bare „Zeruj” step does at
// elements 10 and 19, so a text does not identify a step. The wording is the source the
// translations start from, so a change belongs in data/lessons, followed by a new run of the
// script, which would overwrite edits made here.
const std::vector<const char*>& LessonTexts() {
  static const std::vector<const char*> kTexts{
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Szereg Fouriera fali prostokątnej"),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Zeruj”: sygnał staje się stałą 1,0, a widmo jest puste."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wybierz falę prostokątną (Prostok)."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Przesuń suwak na sam dół: okres 256 próbek, jeden okres w całym sygnale."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Dodaj sin”. Widmo ma tylko nieparzyste harmoniczne 1, 3, 5, 7 … i maleją one jak 1/k."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Kliknij na linii podstawy pod 3. harmoniczną (drugi wysoki słupek), aby ją usunąć."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Usuń też 5. harmoniczną."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "I 7. Sygnał coraz bardziej przypomina sinusoidę: swoją pierwszą harmoniczną."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Fala prostokątna to suma sinusoid o okresach 256, 256/3, 256/5 … Cofaj (Ctrl+Z), aby ją odbudować krok po kroku."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Przeciek widma i okna"),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Zeruj”."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wybierz sinusoidę (Sinus) i ustaw suwak w połowie: okres 67 próbek."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Dodaj sin”. 67 nie dzieli 256: ostatni okres jest niedokończony (zacieniony), a widmo rozmywa się na wiele słupków."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Zaznacz „Dzielnik 256”: okres skacze do 64, który mieści się w 256 próbkach dokładnie 4 razy."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Zeruj”, a potem „Dodaj sin”: teraz całe widmo to jeden słupek, 4. harmoniczna."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Odznacz „Dzielnik 256”, naciśnij „Zeruj” i „Dodaj sin”: znów okres 67 i rozmyte widmo."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wybierz Widok → Okno → Hann: okno wygasza końce zapisu i skupia energię w kilku słupkach. Jego kształt widać nad sygnałem."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Okno zmienia tylko to, co pokazuje wykres. Aby znów edytować widmo, wróć do okna prostokątnego."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Faza a kształt sygnału"),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Naciśnij „Zeruj”."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wybierz falę prostokątną, suwak na dół (okres 256) i naciśnij „Dodaj sin”."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wybierz Widok → Widmo fazowe (Ctrl+2): słupki pokazują fazę każdej harmonicznej."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Kliknij w kolumnie 3. harmonicznej wysoko lub nisko, aby zmienić jej fazę o co najmniej 45°."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Wróć do widma amplitudowego (Ctrl+1): słupki są tej samej wysokości, a kształt sygnału zupełnie inny."),
      FOURIER_TRANSLATE_NOOP("fourier::Lesson", "Faza nie zmienia widma amplitudowego, a zmienia kształt. Posłuchaj: Dźwięk → Odtwarzaj brzmi prawie tak samo."),
  };
  // The list is a function-local static, built on the first call, and that initialisation is
  // thread-safe by the language's rules. Later calls return the same vector without building it
  // again. Handing out a reference is therefore sound after the call returns, and callers can keep
  // it until static objects are destroyed at exit.
  return kTexts;
}

}  // namespace fourier
