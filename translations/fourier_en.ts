<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>fourier::CommandLine</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="28"/>
        <source>%1: %2
Więcej: „%1 --help”.
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="119"/>
        <source>Nieoczekiwany argument „%1”: jeden plik naraz.</source>
        <translation>Unexpected argument &apos;%1&apos;: one file at a time.</translation>
    </message>
    <message>
        <location filename="../src/app/command_line.cpp" line="126"/>
        <source>Nieznany język „%1” dla --lang; do wyboru: %2.</source>
        <translation>Unknown language &apos;%1&apos; for --lang; choose one of: %2.</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="12"/>
        <source>Użycie: %1 [opcje] [plik]
Uczy dyskretnej transformacji Fouriera: sygnał z 256 próbek, jego widmo
i kliknięcie prążka, które zmienia tę harmoniczną.
</source>
        <translation>Usage: %1 [options] [file]
Teaches the discrete Fourier transform: a signal of 256 samples, its spectrum,
and a click on a bar to change that harmonic.
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="16"/>
        <source>Opcje:
  -h, --help         Wypisuje tę pomoc i kończy.
  -v, --version      Wypisuje nazwę i wersję programu i kończy.
  --lang &lt;język&gt;     Język okna: pl (polski) lub en (angielski), wielkość
                     liter dowolna. Bez tej opcji: język wybrany ostatnio
                     w Widok → Język, za pierwszym razem język pulpitu
                     (polski dla polskiego, angielski dla każdego innego).
</source>
        <translation>Options:
  -h, --help         Show this help and exit.
  -v, --version      Show the program&apos;s name and version and exit.
  --lang &lt;language&gt;  The window&apos;s language: pl (Polish) or en (English), in
                     any case. Without it: the language chosen last in
                     View → Language, the first time the desktop&apos;s (Polish
                     for a Polish one, English for any other).
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="24"/>
        <source>Argumenty:
  [plik]             Lekcja (.fourier), nagranie (WAV, FLAC, Ogg) lub
                     kolumna liczb (CSV) do otwarcia.
</source>
        <translation>Arguments:
  [file]             A lesson (.fourier), a recording (WAV, FLAC, Ogg) or a
                     column of values (CSV) to open.
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="28"/>
        <source>Okno:
  Górny pas: przebieg generatora (Sinus, Prostok, Impulsy, Piła Alt+A,
  Trójkąt Alt+T), okres z paska przewijania, Dzielnik 256 (Alt+2).
  Środkowy pas: sygnał; Dodaj sin (Alt+D), Zeruj (Alt+Z), Dodaj szum (Alt+S).
  Dolny pas: widmo; kliknięcie lub przeciągnięcie w kolumnie prążka ustawia
  tę harmoniczną.
</source>
        <translation>The window:
  Top band: the generator&apos;s waveform (Sine, Square, Impulses, Sawtooth Alt+A,
  Triangle Alt+T), its period from the scroll bar, Divisor of 256 (Alt+2).
  Middle band: the signal; Add sine (Alt+D), Reset (Alt+Z), Add noise (Alt+S).
  Bottom band: the spectrum; a click or a drag in a bar&apos;s column sets that
  harmonic.
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="35"/>
        <source>Menu i klawisze:
  Plik: Otwórz Ctrl+O, Zapisz Ctrl+S, Zapisz jako, Ostatnie pliki, obraz PNG
    i SVG, dane CSV, dźwięk WAV, Drukuj Ctrl+P (także do PDF), Zakończ Ctrl+Q.
  Edycja: Cofnij Ctrl+Z, Ponów Ctrl+Shift+Z, Kopiuj obraz Ctrl+C.
  Widok: widmo amplitudowe Ctrl+1, fazowe Ctrl+2, w decybelach Ctrl+3,
    Harmoniczne Ctrl+H, Normalizuj sygnał po edycji, Okno (prostokątne, Hann,
    Hamming, Blackman), Osie, Pełny ekran F11, Prezentacja, Język.
  Dźwięk: Odtwarzaj F5 (lub spacja na wykresie), Nagraj 1 s z mikrofonu Ctrl+R.
  Lekcje: Wyzwanie, Następny poziom Ctrl+N, lekcje z przewodnikiem.
  Pomoc: Podręcznik F1, O programie.
  Wykres (Tab za „Dodaj szum”): strzałki w lewo i w prawo, Home i End
    wybierają harmoniczną, strzałki w górę i w dół zmieniają ją o 1 dB
    (o 5° w widmie fazowym), Delete ją usuwa.
</source>
        <translation>Menus and keys:
  File: Open Ctrl+O, Save Ctrl+S, Save as, Recent files, PNG and SVG picture,
    CSV data, WAV sound, Print Ctrl+P (to PDF too), Quit Ctrl+Q.
  Edit: Undo Ctrl+Z, Redo Ctrl+Shift+Z, Copy picture Ctrl+C.
  View: amplitude spectrum Ctrl+1, phase Ctrl+2, in decibels Ctrl+3,
    Harmonics Ctrl+H, Normalise the signal after an edit, Window (rectangular,
    Hann, Hamming, Blackman), Axes, Full screen F11, Presentation, Language.
  Sound: Play F5 (or Space on the chart), Record 1 s from the microphone Ctrl+R.
  Lessons: Challenge, Next level Ctrl+N, guided lessons.
  Help: Manual F1, About.
  The chart (Tab past &quot;Add noise&quot;): Left and Right, Home and End choose a
    harmonic, Up and Down change it by 1 dB (by 5 degrees in the phase
    spectrum), Delete removes it.
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="49"/>
        <source>Plik CSV (Plik → Zapisz dane CSV), 256 wierszy pod nagłówkiem:
  sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg
  próbka j i jej wartość; harmoniczna h = j, jej okres 256/h, części
  rzeczywista i urojona F_h, moduł |F_h|, amplituda w jednostkach sygnału
  (2|F_h|/256, jak w pasku stanu) i faza w stopniach (pusta tam, gdzie pasek
  stanu jej nie pokazuje).
</source>
        <translation>The CSV file (File → Save CSV data), 256 rows under a header:
  sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg
  sample j and its value; harmonic h = j, its period 256/h, the real and
  imaginary parts of F_h, its magnitude |F_h|, its amplitude in the signal&apos;s
  units (2|F_h|/256, as the status bar reads it) and its phase in degrees
  (empty where the status bar shows none).
</translation>
    </message>
    <message>
        <location filename="../src/app/help_text.cpp" line="56"/>
        <source>Więcej: man fourier oraz Pomoc → Podręcznik w oknie.
</source>
        <translation>More: man fourier, and Help → Manual in the window.
</translation>
    </message>
</context>
<context>
    <name>fourier::ErrorBox</name>
    <message>
        <location filename="../src/app/error_box.cpp" line="28"/>
        <source>Harmoniczna jest zbyt mała, by odbudować sygnał</source>
        <translation>The harmonic is too small to rebuild the signal</translation>
    </message>
</context>
<context>
    <name>fourier::Export</name>
    <message>
        <location filename="../src/app/export_files.cpp" line="72"/>
        <source>Nie można zapisać pliku „%1”: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>fourier::Files</name>
    <message>
        <location filename="../src/app/file_reading.cpp" line="26"/>
        <source>plik ma %1 MB, a program otwiera pliki do %2 MB</source>
        <translation>the file has %1 MB, and the program opens files of up to %2 MB</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="61"/>
        <source>Nie można otworzyć pliku „%1”: %2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="48"/>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="36"/>
        <source>nazwa pliku nie jest zapisana w UTF-8, więc program nie może jej podać systemowi; zmień nazwę pliku</source>
        <translation>the file&apos;s name is not written in UTF-8, so the program cannot give it to the system; rename the file</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="43"/>
        <source>brak uprawnień do wejścia do folderu, w którym jest plik</source>
        <translation>no permission to enter the folder the file is in</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="55"/>
        <location filename="../src/app/media/sound_file_reading.cpp" line="111"/>
        <source>brak pamięci, by go odczytać</source>
        <translation>not enough memory to read it</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="68"/>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="69"/>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="77"/>
        <source>plik jest pusty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="68"/>
        <source>to nie jest plik lekcji programu Fourier</source>
        <translation>it is not a Fourier lesson file</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="70"/>
        <source>plik zapisała nowsza wersja programu (format %1, ten program czyta format %2)</source>
        <translation>a newer version of the program wrote the file (format %1; this program reads format %2)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="75"/>
        <source>nieprawidłowa wersja formatu: %1</source>
        <translation>invalid format version: %1</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="77"/>
        <source>brak pola „%1”</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="78"/>
        <source>pole „%1” ma niewłaściwy typ</source>
        <translation>the field “%1” has the wrong type</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="80"/>
        <source>pole „%1” ma %2 wartości zamiast %3</source>
        <translation>the field “%1” has %2 values instead of %3</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="85"/>
        <source>wartość %1 pola „%2” nie jest liczbą zapisaną 16 cyframi szesnastkowymi</source>
        <translation>value %1 of the field “%2” is not a number written as 16 hexadecimal digits</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="86"/>
        <source>wartość %1 pola „%2” nie jest liczbą skończoną</source>
        <translation>value %1 of the field “%2” is not a finite number</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="87"/>
        <source>pole „%1” ma niedozwoloną wartość</source>
        <translation>the field “%1” has a value it may not have</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="116"/>
        <source>to nie jest plik lekcji: błąd JSON w bajcie %1 (%2)</source>
        <translation>it is not a lesson file: JSON error at byte %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="18"/>
        <source>to nie jest plik tekstowy CSV (znak sterujący w wierszu %1)</source>
        <translation>it is not a CSV text file (a control character on line %1)</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="19"/>
        <source>plik nie zawiera żadnych wartości</source>
        <translation>the file holds no values</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="20"/>
        <source>plik ma więcej niż %1 wartości</source>
        <translation>the file has more than %1 values</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="22"/>
        <source>wiersz %1 ma kilka kolumn, a żadna nie nazywa się „value”; potrzebna jest jedna kolumna liczb</source>
        <translation>line %1 has several columns and none is called “value”; one column of numbers is needed</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="25"/>
        <source>wiersz %1 ma %2 pól, a pierwszy wiersz ma ich inną liczbę</source>
        <translation>line %1 has %2 fields, and the first line has another number of them</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="26"/>
        <source>w wierszu %1 zamiast liczby jest tekst</source>
        <translation>line %1 has text in place of a number</translation>
    </message>
    <message>
        <location filename="../src/app/opened_file.cpp" line="27"/>
        <source>liczba w wierszu %1 jest nieskończona, nieokreślona lub za duża</source>
        <translation>the number on line %1 is infinite, not a number, or too large</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="14"/>
        <source>nagłówek WAV zapowiada %1 bajtów dźwięku, a plik ma ich %2: plik jest ucięty lub uszkodzony</source>
        <translation>the WAV header announces %1 bytes of sound, and the file has %2 of them: the file is cut short or damaged</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="89"/>
        <source>to nie jest nagranie WAV, FLAC ani Ogg, które program umie odczytać (%1)</source>
        <translation>it is not a WAV, FLAC or Ogg recording the program can read (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="94"/>
        <source>nagranie nie ma kanałów albo częstotliwości próbkowania</source>
        <translation>the recording has no channels or no sample rate</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="95"/>
        <source>nagranie nie ma próbek</source>
        <translation>the recording has no samples</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="105"/>
        <source>nagranie trwa %1 s, a program otwiera nagrania do %2 s</source>
        <translation>the recording lasts %1 s, and the program opens recordings of up to %2 s</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="65"/>
        <source>próbka %1 nagrania nie jest liczbą skończoną</source>
        <translation>sample %1 of the recording is not a finite number</translation>
    </message>
    <message>
        <location filename="../src/app/media/sound_file_reading.cpp" line="73"/>
        <source>plik jest ucięty lub uszkodzony: odczytano %1 z %2 próbek zapowiedzianych w nagłówku</source>
        <translation>the file is cut short or damaged: %1 of the %2 samples its header announces were read</translation>
    </message>
</context>
<context>
    <name>fourier::HarmonicTable</name>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="102"/>
        <source>Harmoniczna</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="102"/>
        <source>Amplituda</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="102"/>
        <source>Faza [°]</source>
        <translation>Phase [°]</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="102"/>
        <source>Okres</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="103"/>
        <source>Tylko obecne &amp;harmoniczne</source>
        <translation>Only harmonics &amp;present</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="104"/>
        <source>Wyczyść w&amp;idmo</source>
        <translation>Clea&amp;r the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="105"/>
        <source>Wszystkie harmoniczne i średnia równe 0: puste widmo do budowania</source>
        <translation>Every harmonic and the mean 0: an empty spectrum to build on</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="106"/>
        <source>wyrazy: </source>
        <translation>terms: </translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="107"/>
        <source>Zostaw pie&amp;rwsze</source>
        <translation>&amp;Keep the first</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="108"/>
        <source>Zostawia tyle pierwszych niezerowych harmonicznych, ile wyrazów wybrano</source>
        <translation>Keeps as many of the first non-zero harmonics as there are terms chosen</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="109"/>
        <source>Szereg fali prostokątnej</source>
        <translation>Series of the square wave</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="110"/>
        <source>Szereg fali piłokształtnej</source>
        <translation>Series of the sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="111"/>
        <source>Szereg fali trójkątnej</source>
        <translation>Series of the triangle wave</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="112"/>
        <source>Zb&amp;uduj</source>
        <translation>B&amp;uild</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="113"/>
        <source>Sygnał z pierwszych wyrazów szeregu, dokładnie</source>
        <translation>The signal of the series&apos; first terms, exactly</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="151"/>
        <source>Kliknięcia i klawisze normalizują sygnał do zakresu 5; wartości wpisane tu są dokładne.</source>
        <translation>Clicks and keys normalize the signal to a range of 5; the values typed here are exact.</translation>
    </message>
    <message>
        <location filename="../src/app/harmonic_table.cpp" line="152"/>
        <source>Skala zachowana: kliknięcia i klawisze zmieniają tylko jedną harmoniczną.</source>
        <translation>Scale kept: clicks and keys change only one harmonic.</translation>
    </message>
</context>
<context>
    <name>fourier::HelpWindow</name>
    <message>
        <location filename="../src/app/help_window.cpp" line="29"/>
        <source>Fourier — podręcznik</source>
        <translation>Fourier — manual</translation>
    </message>
</context>
<context>
    <name>fourier::Lesson</name>
    <message>
        <location filename="../src/app/guided_lessons.cpp" line="19"/>
        <source>Lekcja „%1” pominięta: %2</source>
        <translation>Lesson “%1” skipped: %2</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="212"/>
        <source>plik jest za duży</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="217"/>
        <source>plik jest zagnieżdżony zbyt głęboko</source>
        <translation>the file is nested too deeply</translation>
    </message>
    <message>
        <location filename="../src/app/guided_lessons.cpp" line="29"/>
        <source>nie można go odczytać (%2)</source>
        <translation>it cannot be read (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="94"/>
        <location filename="../src/session/lesson.cpp" line="113"/>
        <location filename="../src/session/lesson.cpp" line="120"/>
        <source>krok %1: zła wartość warunku „%2”</source>
        <translation>step %1: a wrong value for the condition “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="118"/>
        <source>krok %1: „until” nie jest obiektem</source>
        <translation>step %1: “until” is not an object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="156"/>
        <source>krok %1: nieznany warunek „%2”</source>
        <translation>step %1: an unknown condition “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="163"/>
        <source>to nie jest obiekt lekcji</source>
        <translation>it is not a lesson object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="165"/>
        <source>nieznane pole „%2”</source>
        <translation>an unknown field “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="169"/>
        <source>brak tytułu</source>
        <translation>it has no title</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="173"/>
        <source>brak kroków</source>
        <translation>it has no steps</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="178"/>
        <source>krok %1 nie jest obiektem</source>
        <translation>step %1 is not an object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="183"/>
        <location filename="../src/session/lesson.cpp" line="198"/>
        <source>krok %1: brak tekstu</source>
        <translation>step %1 has no text</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="189"/>
        <source>krok %1: nieznana kontrolka „%2”</source>
        <translation>step %1: an unknown control “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="195"/>
        <source>krok %1: nieznane pole „%2”</source>
        <translation>step %1: an unknown field “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="224"/>
        <source>to nie jest poprawny JSON (%2)</source>
        <translation>it is not valid JSON (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="9"/>
        <source>Szereg Fouriera fali prostokątnej</source>
        <translation>The Fourier series of the square wave</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="10"/>
        <source>Naciśnij „Zeruj”: sygnał staje się stałą 1,0, a widmo jest puste.</source>
        <translation>Press “Zero”: the signal becomes the constant 1.0 and the spectrum is empty.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="11"/>
        <source>Wybierz falę prostokątną (Prostok).</source>
        <translation>Choose the square wave (Square).</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="12"/>
        <source>Przesuń suwak na sam dół: okres 256 próbek, jeden okres w całym sygnale.</source>
        <translation>Move the scroll bar to the bottom: a period of 256 samples, one period in the whole signal.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="13"/>
        <source>Naciśnij „Dodaj sin”. Widmo ma tylko nieparzyste harmoniczne 1, 3, 5, 7 … i maleją one jak 1/k.</source>
        <translation>Press “Add sine”. The spectrum has only the odd harmonics 1, 3, 5, 7 …, falling as 1/k.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="14"/>
        <source>Kliknij na linii podstawy pod 3. harmoniczną (drugi wysoki słupek), aby ją usunąć.</source>
        <translation>Click on the baseline under the 3rd harmonic (the second tall bar) to remove it.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="15"/>
        <source>Usuń też 5. harmoniczną.</source>
        <translation>Remove the 5th harmonic too.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="16"/>
        <source>I 7. Sygnał coraz bardziej przypomina sinusoidę: swoją pierwszą harmoniczną.</source>
        <translation>And the 7th. The signal looks more and more like a sine: its first harmonic.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="17"/>
        <source>Fala prostokątna to suma sinusoid o okresach 256, 256/3, 256/5 … Cofaj (Ctrl+Z), aby ją odbudować krok po kroku.</source>
        <translation>A square wave is a sum of sines of periods 256, 256/3, 256/5 … Undo (Ctrl+Z) to build it back step by step.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="18"/>
        <source>Przeciek widma i okna</source>
        <translation>Spectral leakage and windows</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="19"/>
        <location filename="../src/session/lesson_texts.cpp" line="28"/>
        <source>Naciśnij „Zeruj”.</source>
        <translation>Press “Zero”.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="20"/>
        <source>Wybierz sinusoidę (Sinus) i ustaw suwak w połowie: okres 67 próbek.</source>
        <translation>Choose the sine (Sine) and set the scroll bar halfway: a period of 67 samples.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="21"/>
        <source>Naciśnij „Dodaj sin”. 67 nie dzieli 256: ostatni okres jest niedokończony (zacieniony), a widmo rozmywa się na wiele słupków.</source>
        <translation>Press “Add sine”. 67 does not divide 256: the last period is unfinished (shaded), and the spectrum smears over many bars.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="22"/>
        <source>Zaznacz „Dzielnik 256”: okres skacze do 64, który mieści się w 256 próbkach dokładnie 4 razy.</source>
        <translation>Tick “Divides 256”: the period jumps to 64, which fits 256 samples exactly 4 times.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="23"/>
        <source>Naciśnij „Zeruj”, a potem „Dodaj sin”: teraz całe widmo to jeden słupek, 4. harmoniczna.</source>
        <translation>Press “Zero”, then “Add sine”: now the whole spectrum is one bar, the 4th harmonic.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="24"/>
        <source>Odznacz „Dzielnik 256”, naciśnij „Zeruj” i „Dodaj sin”: znów okres 67 i rozmyte widmo.</source>
        <translation>Untick “Divides 256”, press “Zero” and “Add sine”: a period of 67 again, and a smeared spectrum.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="25"/>
        <source>Wybierz Widok → Okno → Hann: okno wygasza końce zapisu i skupia energię w kilku słupkach. Jego kształt widać nad sygnałem.</source>
        <translation>Choose View → Window → Hann: the window fades the record&apos;s ends and gathers the energy into a few bars. Its shape is drawn over the signal.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="26"/>
        <source>Okno zmienia tylko to, co pokazuje wykres. Aby znów edytować widmo, wróć do okna prostokątnego.</source>
        <translation>The window changes only what the chart shows. To edit the spectrum again, go back to the rectangular window.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="27"/>
        <source>Faza a kształt sygnału</source>
        <translation>Phase and the shape of a signal</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="29"/>
        <source>Wybierz falę prostokątną, suwak na dół (okres 256) i naciśnij „Dodaj sin”.</source>
        <translation>Choose the square wave, the scroll bar at the bottom (period 256), and press “Add sine”.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="30"/>
        <source>Wybierz Widok → Widmo fazowe (Ctrl+2): słupki pokazują fazę każdej harmonicznej.</source>
        <translation>Choose View → Phase spectrum (Ctrl+2): the bars show each harmonic&apos;s phase.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="31"/>
        <source>Kliknij w kolumnie 3. harmonicznej wysoko lub nisko, aby zmienić jej fazę o co najmniej 45°.</source>
        <translation>Click high or low in the 3rd harmonic&apos;s column to change its phase by at least 45°.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="32"/>
        <source>Wróć do widma amplitudowego (Ctrl+1): słupki są tej samej wysokości, a kształt sygnału zupełnie inny.</source>
        <translation>Go back to the amplitude spectrum (Ctrl+1): the bars are as tall as before, and the signal&apos;s shape is quite different.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="33"/>
        <source>Faza nie zmienia widma amplitudowego, a zmienia kształt. Posłuchaj: Dźwięk → Odtwarzaj brzmi prawie tak samo.</source>
        <translation>Phase leaves the amplitude spectrum as it is and changes the shape. Listen: Sound → Play sounds almost the same.</translation>
    </message>
</context>
<context>
    <name>fourier::LessonFiles</name>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="65"/>
        <source>O&amp;twórz...</source>
        <translation>O&amp;pen...</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="66"/>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="67"/>
        <source>Zapisz j&amp;ako...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="68"/>
        <source>Ostatnie p&amp;liki</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="189"/>
        <source>Otwórz lekcję, nagranie lub dane</source>
        <translation>Open a lesson, a recording or data</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="190"/>
        <source>Wszystkie obsługiwane (*.fourier *.wav *.flac *.ogg *.oga *.opus *.csv *.txt);;Lekcje (*.fourier);;Nagrania (*.wav *.flac *.ogg *.oga *.opus);;Dane (*.csv *.txt);;Wszystkie pliki (*)</source>
        <translation>All supported (*.fourier *.wav *.flac *.ogg *.oga *.opus *.csv *.txt);;Lessons (*.fourier);;Recordings (*.wav *.flac *.ogg *.oga *.opus);;Data (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="203"/>
        <source>Zapisz lekcję</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="203"/>
        <source>Lekcje (*.fourier)</source>
        <translation>Lessons (*.fourier)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="228"/>
        <source>to nie jest lekcja</source>
        <translation>it is not a lesson</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="249"/>
        <source>Lekcja ma niezapisane zmiany. Zapisać ją przed zamknięciem?</source>
        <translation>The lesson has unsaved changes. Save it before closing?</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="250"/>
        <source>Lekcja „%1” ma niezapisane zmiany. Zapisać je przed zamknięciem?</source>
        <translation>The lesson “%1” has unsaved changes. Save them before closing?</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="253"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="254"/>
        <source>Odrzuć</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="255"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>fourier::LessonPanel</name>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="100"/>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="101"/>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="102"/>
        <source>Zakończ lekcję</source>
        <translation>End the lesson</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="121"/>
        <source>Lekcja skończona</source>
        <translation>Lesson done</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="122"/>
        <source>Wszystkie kroki za tobą. Wróć do nich przyciskiem Wstecz albo zakończ lekcję.</source>
        <translation>You have been through every step. Go back to them with Back, or end the lesson.</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="125"/>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>fourier::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="97"/>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="97"/>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="98"/>
        <source>Zapisz obraz wektorowy</source>
        <translation>Save the vector picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="98"/>
        <source>Obraz SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="99"/>
        <source>Zapisz dane</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="99"/>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="100"/>
        <source>Zapisz dźwięk</source>
        <translation>Save the sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="100"/>
        <source>Dźwięk WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="189"/>
        <source>O programie</source>
        <translation>About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="196"/>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="197"/>
        <source>Zapisz &amp;obraz PNG...</source>
        <translation>Save the &amp;picture as PNG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="198"/>
        <source>Zapisz obraz &amp;SVG...</source>
        <translation>Save the picture as S&amp;VG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="199"/>
        <source>Zapisz &amp;dane CSV...</source>
        <translation>Save the &amp;data as CSV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="200"/>
        <source>Zapisz dźwięk &amp;WAV...</source>
        <translation>Save the sound as &amp;WAV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="201"/>
        <source>Za&amp;kończ</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="202"/>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="204"/>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="205"/>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="206"/>
        <source>Widmo &amp;amplitudowe</source>
        <translation>&amp;Amplitude spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="207"/>
        <source>Widmo &amp;fazowe</source>
        <translation>&amp;Phase spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="208"/>
        <source>Widmo w &amp;decybelach</source>
        <translation>Spectrum in &amp;decibels</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="238"/>
        <source>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, kliknij prążek, aby zmienić harmoniczną.&lt;/p&gt;&lt;p&gt;Licencja: GNU General Public License, wersja 3 lub późniejsza (GPL-3.0-or-later). Program jest wolnym oprogramowaniem, rozpowszechnianym bez żadnej gwarancji.&lt;/p&gt;&lt;p&gt;Strona projektu i zgłaszanie błędów: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;The discrete Fourier transform in 256 samples: build a signal, see its spectrum, click a bar to change a harmonic.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). The program is free software, distributed without any warranty.&lt;/p&gt;&lt;p&gt;The project&apos;s home and bug reports: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="305"/>
        <source>▶ Odtwarzanie</source>
        <translation>▶ Playing</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="306"/>
        <source>Dźwięk gra; F5 lub spacja na wykresie zatrzymuje go</source>
        <translation>The tone is playing; F5 or Space on the chart stops it</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="131"/>
        <source>&amp;Normalizuj sygnał po edycji</source>
        <translation>&amp;Normalize the signal after an edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="132"/>
        <source>Po kliknięciu lub klawiszu sygnał wraca do zakresu 5; bez tego zmienia się tylko jedna harmoniczna</source>
        <translation>After a click or a key the signal goes back to a range of 5; without it only one harmonic changes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="133"/>
        <source>&amp;Harmoniczne</source>
        <translation>&amp;Harmonic table</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="134"/>
        <source>&amp;Osie</source>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="135"/>
        <source>O&amp;kno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="137"/>
        <source>&amp;prostokątne</source>
        <translation>&amp;rectangular</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="138"/>
        <source>&amp;Hann</source>
        <translation>&amp;Hann</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="139"/>
        <source>Ha&amp;mming</source>
        <translation>Ha&amp;mming</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="140"/>
        <source>&amp;Blackman</source>
        <translation>&amp;Blackman</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="141"/>
        <source>Skale wartości, numery harmonicznych, znaczniki fazy i poziomu oraz sygnał sprzed ostatniej zmiany, nad obrazem</source>
        <translation>Value scales, harmonic numbers, phase and level marks and the signal before the last change, over the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="142"/>
        <source>Harmoniczne</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="210"/>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="212"/>
        <source>Dźwię&amp;k</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="213"/>
        <source>&amp;Odtwarzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="144"/>
        <source>&amp;Lekcje</source>
        <translation>&amp;Lessons</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="145"/>
        <source>&amp;Wyzwanie</source>
        <translation>&amp;Challenge</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="146"/>
        <source>Zbuduj sygnał narysowany na szaro, zaczynając od płaskiego widma</source>
        <translation>Build the signal drawn in gray, starting from a flat spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="147"/>
        <location filename="../src/app/main_window_teaching.cpp" line="149"/>
        <source>&amp;Następny poziom</source>
        <translation>&amp;Next level</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="148"/>
        <source>Wyzwanie</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="154"/>
        <source>Lekcja</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="216"/>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="217"/>
        <source>&amp;O programie</source>
        <translation>&amp;About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="228"/>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="228"/>
        <source>&amp;Cofnij %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="229"/>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="229"/>
        <source>&amp;Ponów %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="308"/>
        <source>Bez dźwięku</source>
        <translation>No sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="182"/>
        <source>fala prostokątna</source>
        <translation>square wave</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="183"/>
        <source>piła</source>
        <translation>sawtooth</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="184"/>
        <source>trójkąt</source>
        <translation>triangle</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="185"/>
        <source>suma harmonicznych</source>
        <translation>sum of harmonics</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="191"/>
        <source>Poziom %1 (%2) rozwiązany, błąd %3 %: Lekcje → Następny poziom</source>
        <translation>Level %1 (%2) solved, error %3 %: Lessons → Next level</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_teaching.cpp" line="198"/>
        <source>Poziom %1 (%2): błąd %3 %, do poprawy: %4</source>
        <translation>Level %1 (%2): error %3 %, still wrong: %4</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="42"/>
        <source>nagranie z mikrofonu</source>
        <translation>microphone recording</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="47"/>
        <source>Nie można nagrać dźwięku: %1</source>
        <translation>Cannot record sound: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="56"/>
        <source>&amp;Nagraj 1 s z mikrofonu</source>
        <translation>&amp;Record 1 s from the microphone</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="79"/>
        <source>Nagrywanie: %1 s...</source>
        <translation>Recording: %1 s...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="108"/>
        <source>Przywrócić lekcję sprzed awarii?</source>
        <translation>Restore the lesson from before the crash?</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="112"/>
        <source>Program nie zakończył pracy poprawnie. Lekcja z niezapisanymi zmianami została zachowana %1.</source>
        <translation>The program did not end properly. The lesson with unsaved changes was kept %1.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="115"/>
        <source>Program nie zakończył pracy poprawnie. Lekcja „%1” z niezapisanymi zmianami została zachowana %2.</source>
        <translation>The program did not end properly. The lesson “%1” with unsaved changes was kept %2.</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="118"/>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="119"/>
        <source>Odrzuć</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="63"/>
        <source>D&amp;rukuj...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="64"/>
        <source>Pełny &amp;ekran</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="65"/>
        <source>&amp;Prezentacja</source>
        <translation>Pr&amp;esentation</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="67"/>
        <source>Obraz dwa razy większy, z grubszymi liniami i większymi napisami, na pełnym ekranie</source>
        <translation>The picture twice as large, with thicker lines and larger texts, on the full screen</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="68"/>
        <source>&amp;Podręcznik</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_desktop.cpp" line="85"/>
        <source>Nie można wydrukować obrazu.</source>
        <translation>The picture cannot be printed.</translation>
    </message>
</context>
<context>
    <name>fourier::MediaModule</name>
    <message>
        <location filename="../src/app/media_module.cpp" line="36"/>
        <source>Brak modułu dźwięku i druku %1: dźwięk, nagrania i drukowanie są niedostępne</source>
        <translation>The sound and print module %1 is missing: sound, recordings and printing are unavailable</translation>
    </message>
    <message>
        <location filename="../src/app/media_module.cpp" line="40"/>
        <source>Nie można wczytać modułu dźwięku i druku „%1”: %2</source>
        <translation>Cannot load the sound and print module “%1”: %2</translation>
    </message>
    <message>
        <location filename="../src/app/media_module.cpp" line="43"/>
        <source>Plik „%1” nie jest modułem dźwięku i druku tej wersji programu</source>
        <translation>“%1” is not the sound and print module of this version of the program</translation>
    </message>
</context>
<context>
    <name>fourier::Microphone</name>
    <message>
        <location filename="../src/app/media/source_input.cpp" line="39"/>
        <source>Brak urządzenia do nagrywania dźwięku</source>
        <translation>No sound recording device</translation>
    </message>
    <message>
        <location filename="../src/app/media/source_input.cpp" line="50"/>
        <source>Urządzenie „%1” nie nagrywa w żadnym znanym formacie</source>
        <translation>The device “%1” records in no format the program knows</translation>
    </message>
    <message>
        <location filename="../src/app/media/source_input.cpp" line="88"/>
        <source>Urządzenie „%1” nie dało żadnego dźwięku</source>
        <translation>The device “%1” gave no sound</translation>
    </message>
    <message>
        <location filename="../src/app/media/source_input.cpp" line="90"/>
        <source>Nie można otworzyć urządzenia „%1”</source>
        <translation>Cannot open the device “%1”</translation>
    </message>
</context>
<context>
    <name>fourier::PlotText</name>
    <message>
        <location filename="../src/app/language.cpp" line="20"/>
        <source>czas [s]</source>
        <translation>time [samples]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="21"/>
        <source>okres [s]</source>
        <translation>period [samples]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="22"/>
        <source>faza [°]</source>
        <translation>phase [°]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="23"/>
        <source>poziom [dB], 60 dB</source>
        <translation>level [dB], 60 dB</translation>
    </message>
</context>
<context>
    <name>fourier::Print</name>
    <message>
        <location filename="../src/app/print_page.cpp" line="17"/>
        <source>Fala trójkątna</source>
        <translation>Triangle wave</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="18"/>
        <source>Fala piłokształtna</source>
        <translation>Sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="19"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="20"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="21"/>
        <source>Sinusoida</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="26"/>
        <source>widmo fazowe</source>
        <translation>phase spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="27"/>
        <source>widmo w decybelach</source>
        <translation>spectrum in decibels</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="30"/>
        <source>widmo amplitudowe</source>
        <translation>amplitude spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/print_page.cpp" line="50"/>
        <source>%1, okres %2 próbki · %3 · %4</source>
        <translation>%1, period %2 samples · %3 · %4</translation>
    </message>
</context>
<context>
    <name>fourier::Readout</name>
    <message>
        <location filename="../src/app/accessibility.cpp" line="43"/>
        <source>%1 próbki</source>
        <translation>%1 samples</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="15"/>
        <source>Harmoniczna %1</source>
        <translation>Harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="19"/>
        <source>Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4</source>
        <translation>Harmonic %1 · period %2 samples · amplitude %3 · phase %4</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="23"/>
        <source> · skala zachowana</source>
        <translation> · scale kept</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="28"/>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="28"/>
        <source>Sygnał</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="34"/>
        <source>okres %1 nie mieści się w 256 próbkach całkowitą liczbę razy: widmo się rozmywa</source>
        <translation>a period of %1 does not fit 256 samples a whole number of times: the spectrum smears</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="39"/>
        <source>Widmo z oknem tylko się ogląda: aby edytować, wybierz Widok → Okno → prostokątne</source>
        <translation>A windowed spectrum is for looking only: to edit, choose View → Window → rectangular</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="27"/>
        <source>%1: próbka %2 · wartość %3</source>
        <translation>%1: sample %2 · value %3</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="32"/>
        <source>Okres generatora: %1 próbki</source>
        <translation>Generator period: %1 samples</translation>
    </message>
</context>
<context>
    <name>fourier::Session</name>
    <message>
        <location filename="../src/session/session.cpp" line="148"/>
        <source>dodanie fali trójkątnej</source>
        <translation>adding a triangle wave</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="149"/>
        <source>dodanie fali piłokształtnej</source>
        <translation>adding a sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="150"/>
        <source>dodanie impulsów</source>
        <translation>adding impulses</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="151"/>
        <source>dodanie fali prostokątnej</source>
        <translation>adding a square wave</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="152"/>
        <source>dodanie sinusa</source>
        <translation>adding the sine</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="173"/>
        <source>zerowanie</source>
        <translation>zeroing</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="181"/>
        <source>dodanie szumu</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="221"/>
        <source>przeciągnięcie po widmie</source>
        <translation>drag across the spectrum</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="222"/>
        <location filename="../src/session/session_chart.cpp" line="97"/>
        <source>zmianę harmonicznej %1</source>
        <translation>change of harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="245"/>
        <source>otwarcie pliku</source>
        <translation>opening a file</translation>
    </message>
    <message>
        <location filename="../src/session/session_chart.cpp" line="96"/>
        <source>usunięcie harmonicznej %1</source>
        <translation>removal of harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="39"/>
        <source>ustawienie harmonicznej %1</source>
        <translation>setting harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="58"/>
        <source>zostawienie %1 pierwszych wyrazów</source>
        <translation>keeping the first %1 terms</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="66"/>
        <source>wyczyszczenie widma</source>
        <translation>clearing the spectrum</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="86"/>
        <source>szereg fali prostokątnej (%1)</source>
        <translation>square-wave series (%1)</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="87"/>
        <source>szereg fali piłokształtnej (%1)</source>
        <translation>sawtooth series (%1)</translation>
    </message>
    <message>
        <location filename="../src/session/session_series.cpp" line="88"/>
        <source>szereg fali trójkątnej (%1)</source>
        <translation>triangle-wave series (%1)</translation>
    </message>
</context>
<context>
    <name>fourier::SoundPlayer</name>
    <message>
        <location filename="../src/app/media/sink_output.cpp" line="125"/>
        <source>Brak urządzenia do odtwarzania dźwięku</source>
        <translation>There is no device to play sound</translation>
    </message>
    <message>
        <location filename="../src/app/media/sink_output.cpp" line="127"/>
        <source>Urządzenie „%1” nie odtwarza dźwięku 44,1 ani 48 kHz</source>
        <translation>The device “%1” plays neither 44.1 nor 48 kHz sound</translation>
    </message>
    <message>
        <location filename="../src/app/media/sink_output.cpp" line="130"/>
        <source>Nie można otworzyć urządzenia „%1”</source>
        <translation>Cannot open the device “%1”</translation>
    </message>
    <message>
        <location filename="../src/app/media/sink_output.cpp" line="133"/>
        <source>Urządzenie „%1” przestało odtwarzać</source>
        <translation>The device “%1” stopped playing</translation>
    </message>
    <message>
        <location filename="../src/app/media/sink_output.cpp" line="136"/>
        <source>Dźwięk wróci po ponownym uruchomieniu programu</source>
        <translation>Sound will come back when the program is restarted</translation>
    </message>
</context>
<context>
    <name>fourier::SpanDialog</name>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="17"/>
        <source>Odcinek nagrania „%1”</source>
        <translation>Span of the recording “%1”</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="21"/>
        <source>%1 s, %2 Hz, kanałów: %3 (sygnałem jest ich średnia). Wybrany odcinek staje się jednym okresem sygnału: jego próbki są przeliczane na 256.</source>
        <translation>%1 s, %2 Hz, channels: %3 (the signal is their mean). The span you choose becomes one period of the signal: its samples are resampled to 256.</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="29"/>
        <source>Nagranie z zaznaczonym odcinkiem</source>
        <translation>The recording with its span marked</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="35"/>
        <location filename="../src/app/span_dialog.cpp" line="36"/>
        <source> próbek</source>
        <translation> samples</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="39"/>
        <source>&amp;Początek:</source>
        <translation>&amp;Start:</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="40"/>
        <source>&amp;Długość:</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="43"/>
        <source>Dopasuj do &amp;okresów</source>
        <translation>Fit to &amp;periods</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="44"/>
        <source>„Dopasuj do okresów” zmienia długość odcinka na najbliższą całkowitą liczbę okresów jego najsilniejszej składowej. Odcinek bez ułamka okresu łączy się bez skoku, więc widmo pokazuje ostre prążki zamiast przecieku.</source>
        <translation>“Fit to periods” changes the span’s length to the nearest whole number of periods of its strongest component. A span without a fraction of a period joins up without a jump, so the spectrum shows sharp bars instead of leakage.</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="54"/>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="55"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="102"/>
        <source>%1 ms; harmoniczna 1 to %2 Hz</source>
        <translation>%1 ms; harmonic 1 is %2 Hz</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="110"/>
        <source>W tym odcinku nie ma składowej, do której można by go dopasować (cisza albo za mało próbek).</source>
        <translation>This span has no component to fit it to (silence, or too few samples).</translation>
    </message>
    <message>
        <location filename="../src/app/span_dialog.cpp" line="116"/>
        <source>Dopasowano: %1 okr. najsilniejszej składowej, %2 Hz (%3 próbek na okres).</source>
        <translation>Fitted: %1 periods of the strongest component, %2 Hz (%3 samples a period).</translation>
    </message>
</context>
<context>
    <name>fourier::TF_FFT</name>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="83"/>
        <location filename="../src/app/lesson_files.cpp" line="248"/>
        <location filename="../src/app/main_window_files.cpp" line="108"/>
        <location filename="../src/app/tf_fft_controls.cpp" line="115"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="116"/>
        <source>Widmo sygnału</source>
        <translation>Signal spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="117"/>
        <source>Ustawia okres sinusoidy</source>
        <translation>Sets the sine&apos;s period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="118"/>
        <source>Okres sinusoidy</source>
        <translation>Sine period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="129"/>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="130"/>
        <source>Sinusoida</source>
        <translation>Sine wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="131"/>
        <source>Prostok</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="132"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="133"/>
        <location filename="../src/app/tf_fft_controls.cpp" line="134"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="135"/>
        <source>Pił&amp;a</source>
        <translation>S&amp;awtooth</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="136"/>
        <source>Fala piłokształtna</source>
        <translation>Sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="137"/>
        <source>&amp;Trójkąt</source>
        <translation>&amp;Triangle</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="138"/>
        <source>Fala trójkątna</source>
        <translation>Triangle wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="144"/>
        <source>Dzielnik &amp;256</source>
        <translation>Divides &amp;256</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="145"/>
        <source>Okres generatora tylko z dzielników 256 (4, 8 … 256): bez przecieku widma</source>
        <translation>The generator&apos;s period only from the divisors of 256 (4, 8 … 256): no spectral leakage</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="146"/>
        <source>&amp;Zeruj</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="147"/>
        <source>Zeruje funkcje</source>
        <translation>Resets the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="148"/>
        <source>&amp;Dodaj sin</source>
        <translation>A&amp;dd sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="149"/>
        <source>Dodaje sinusoide do funkcji</source>
        <translation>Adds the sine wave to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="150"/>
        <source>Dodaj &amp;szum</source>
        <translation>Add noi&amp;se</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="151"/>
        <source>Dodaje szum do funkcji</source>
        <translation>Adds noise to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft_controls.cpp" line="152"/>
        <source>Klikaj na transformacie</source>
        <translation>Click on the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="137"/>
        <source>Za mało pamięci na obraz %1 × %2 pikseli; zmniejsz okno</source>
        <translation>Not enough memory for the picture of %1 × %2 pixels; make the window smaller</translation>
    </message>
</context>
</TS>
