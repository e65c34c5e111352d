<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
        <location filename="../src/app/export_files.cpp" line="57"/>
        <source>Nie można zapisać pliku „%1”: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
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
    <name>fourier::Lesson</name>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="25"/>
        <source>Lekcja „%1” pominięta: %2</source>
        <translation>Lesson “%1” skipped: %2</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="35"/>
        <source>plik jest za duży</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="39"/>
        <source>nie można go odczytać (%2)</source>
        <translation>it cannot be read (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="30"/>
        <location filename="../src/session/lesson.cpp" line="49"/>
        <location filename="../src/session/lesson.cpp" line="56"/>
        <source>krok %1: zła wartość warunku „%2”</source>
        <translation>step %1: a wrong value for the condition “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="54"/>
        <source>krok %1: „until” nie jest obiektem</source>
        <translation>step %1: “until” is not an object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="91"/>
        <source>krok %1: nieznany warunek „%2”</source>
        <translation>step %1: an unknown condition “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="98"/>
        <source>to nie jest obiekt lekcji</source>
        <translation>it is not a lesson object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="100"/>
        <source>nieznane pole „%2”</source>
        <translation>an unknown field “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="104"/>
        <source>brak tytułu</source>
        <translation>it has no title</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="108"/>
        <source>brak kroków</source>
        <translation>it has no steps</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="113"/>
        <source>krok %1 nie jest obiektem</source>
        <translation>step %1 is not an object</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="118"/>
        <location filename="../src/session/lesson.cpp" line="134"/>
        <source>krok %1: brak tekstu</source>
        <translation>step %1 has no text</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="124"/>
        <source>krok %1: nieznana kontrolka „%2”</source>
        <translation>step %1: an unknown control “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="131"/>
        <source>krok %1: nieznane pole „%2”</source>
        <translation>step %1: an unknown field “%2”</translation>
    </message>
    <message>
        <location filename="../src/session/lesson.cpp" line="150"/>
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
        <translation>Choose View → Window → Hann: the window fades the record's ends and gathers the energy into a few bars. Its shape is drawn over the signal.</translation>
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
        <translation>Choose View → Phase spectrum (Ctrl+2): the bars show each harmonic's phase.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="31"/>
        <source>Kliknij w kolumnie 3. harmonicznej wysoko lub nisko, aby zmienić jej fazę o co najmniej 45°.</source>
        <translation>Click high or low in the 3rd harmonic's column to change its phase by at least 45°.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="32"/>
        <source>Wróć do widma amplitudowego (Ctrl+1): słupki są tej samej wysokości, a kształt sygnału zupełnie inny.</source>
        <translation>Go back to the amplitude spectrum (Ctrl+1): the bars are as tall as before, and the signal's shape is quite different.</translation>
    </message>
    <message>
        <location filename="../src/session/lesson_texts.cpp" line="33"/>
        <source>Faza nie zmienia widma amplitudowego, a zmienia kształt. Posłuchaj: Dźwięk → Odtwarzaj brzmi prawie tak samo.</source>
        <translation>Phase leaves the amplitude spectrum as it is and changes the shape. Listen: Sound → Play sounds almost the same.</translation>
    </message>
</context>
<context>
    <name>fourier::LessonPanel</name>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="59"/>
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="60"/>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="61"/>
        <source>Zakończ lekcję</source>
        <translation>End the lesson</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="80"/>
        <source>Lekcja skończona</source>
        <translation>Lesson done</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="81"/>
        <source>Wszystkie kroki za tobą. Wróć do nich przyciskiem Wstecz albo zakończ lekcję.</source>
        <translation>You have been through every step. Go back to them with Back, or end the lesson.</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_panel.cpp" line="84"/>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>fourier::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="78"/>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="78"/>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="79"/>
        <source>Zapisz obraz wektorowy</source>
        <translation>Save the vector picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="79"/>
        <source>Obraz SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="80"/>
        <source>Zapisz dane</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="80"/>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="81"/>
        <source>Zapisz dźwięk</source>
        <translation>Save the sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="81"/>
        <source>Dźwięk WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="230"/>
        <source>O programie</source>
        <translation>About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="235"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="237"/>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="238"/>
        <source>Zapisz &amp;obraz PNG...</source>
        <translation>Save the &amp;picture as PNG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="239"/>
        <source>Zapisz obraz &amp;SVG...</source>
        <translation>Save the picture as S&amp;VG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="240"/>
        <source>Zapisz &amp;dane CSV...</source>
        <translation>Save the &amp;data as CSV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="241"/>
        <source>Zapisz dźwięk &amp;WAV...</source>
        <translation>Save the sound as &amp;WAV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="242"/>
        <source>Za&amp;kończ</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="243"/>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="245"/>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="246"/>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="247"/>
        <source>Widmo &amp;amplitudowe</source>
        <translation>&amp;Amplitude spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="248"/>
        <source>Widmo &amp;fazowe</source>
        <translation>&amp;Phase spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="249"/>
        <source>Widmo w &amp;decybelach</source>
        <translation>Spectrum in &amp;decibels</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="250"/>
        <source>&amp;Normalizuj sygnał po edycji</source>
        <translation>&amp;Normalize the signal after an edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="251"/>
        <source>Po kliknięciu lub klawiszu sygnał wraca do zakresu 5; bez tego zmienia się tylko jedna harmoniczna</source>
        <translation>After a click or a key the signal goes back to a range of 5; without it only one harmonic changes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="252"/>
        <source>&amp;Harmoniczne</source>
        <translation>&amp;Harmonic table</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="253"/>
        <source>&amp;Osie</source>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="254"/>
        <source>O&amp;kno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="256"/>
        <source>&amp;prostokątne</source>
        <translation>&amp;rectangular</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="257"/>
        <source>&amp;Hann</source>
        <translation>&amp;Hann</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="258"/>
        <source>Ha&amp;mming</source>
        <translation>Ha&amp;mming</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="259"/>
        <source>&amp;Blackman</source>
        <translation>&amp;Blackman</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="260"/>
        <source>Skale wartości, numery harmonicznych, znaczniki fazy i poziomu oraz sygnał sprzed ostatniej zmiany, nad obrazem</source>
        <translation>Value scales, harmonic numbers, phase and level marks and the signal before the last change, over the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="261"/>
        <source>Harmoniczne</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="263"/>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="265"/>
        <source>Dźwię&amp;k</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="266"/>
        <source>&amp;Odtwarzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="268"/>
        <source>&amp;Lekcje</source>
        <translation>&amp;Lessons</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="269"/>
        <source>&amp;Wyzwanie</source>
        <translation>&amp;Challenge</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="270"/>
        <source>Zbuduj sygnał narysowany na szaro, zaczynając od płaskiego widma</source>
        <translation>Build the signal drawn in gray, starting from a flat spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="271"/>
        <source>&amp;Następny poziom</source>
        <translation>&amp;Next level</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="276"/>
        <source>Lekcja</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="279"/>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="280"/>
        <source>&amp;O programie</source>
        <translation>&amp;About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="290"/>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="290"/>
        <source>&amp;Cofnij %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="291"/>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="291"/>
        <source>&amp;Ponów %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="300"/>
        <source>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, kliknij prążek, aby zmienić harmoniczną.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;The discrete Fourier transform of 256 samples: build a signal, see its spectrum, click a bar to change that harmonic.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="355"/>
        <source>Bez dźwięku</source>
        <translation>No sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="376"/>
        <source>fala prostokątna</source>
        <translation>square wave</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="377"/>
        <source>piła</source>
        <translation>sawtooth</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="378"/>
        <source>trójkąt</source>
        <translation>triangle</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="379"/>
        <source>suma harmonicznych</source>
        <translation>sum of harmonics</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="383"/>
        <source>Poziom %1 (%2) rozwiązany, błąd %3 %: Lekcje → Następny poziom</source>
        <translation>Level %1 (%2) solved, error %3 %: Lessons → Next level</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="390"/>
        <source>Poziom %1 (%2): błąd %3 %, do poprawy: %4</source>
        <translation>Level %1 (%2): error %3 %, still wrong: %4</translation>
    </message>
</context>
<context>
    <name>fourier::PlotText</name>
    <message>
        <location filename="../src/app/language.cpp" line="17"/>
        <source>czas [s]</source>
        <translation>time [samples]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="18"/>
        <source>okres [s]</source>
        <translation>period [samples]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="19"/>
        <source>faza [°]</source>
        <translation>phase [°]</translation>
    </message>
    <message>
        <location filename="../src/app/language.cpp" line="20"/>
        <source>poziom [dB], 60 dB</source>
        <translation>level [dB], 60 dB</translation>
    </message>
</context>
<context>
    <name>fourier::Readout</name>
    <message>
        <location filename="../src/app/accessibility.cpp" line="42"/>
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
        <location filename="../src/session/session.cpp" line="140"/>
        <source>dodanie sinusa</source>
        <translation>adding the sine</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="155"/>
        <source>zerowanie</source>
        <translation>zeroing</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="163"/>
        <source>dodanie szumu</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="203"/>
        <source>przeciągnięcie po widmie</source>
        <translation>drag across the spectrum</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="204"/>
        <location filename="../src/session/session_chart.cpp" line="88"/>
        <source>zmianę harmonicznej %1</source>
        <translation>change of harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/session/session_chart.cpp" line="87"/>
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
        <location filename="../src/app/sound_player.cpp" line="88"/>
        <source>Brak urządzenia do odtwarzania dźwięku</source>
        <translation>There is no device to play sound</translation>
    </message>
    <message>
        <location filename="../src/app/sound_player.cpp" line="90"/>
        <source>Urządzenie „%1” nie odtwarza dźwięku 44,1 ani 48 kHz</source>
        <translation>The device “%1” plays neither 44.1 nor 48 kHz sound</translation>
    </message>
    <message>
        <location filename="../src/app/sound_player.cpp" line="91"/>
        <source>Nie można otworzyć urządzenia „%1”</source>
        <translation>Cannot open the device “%1”</translation>
    </message>
    <message>
        <location filename="../src/app/sound_player.cpp" line="92"/>
        <source>Urządzenie „%1” przestało odtwarzać</source>
        <translation>The device “%1” stopped playing</translation>
    </message>
    <message>
        <location filename="../src/app/sound_player.cpp" line="101"/>
        <source>Dźwięk wróci po ponownym uruchomieniu programu</source>
        <translation>Sound will come back when the program is restarted</translation>
    </message>
</context>
<context>
    <name>fourier::TF_FFT</name>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="135"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="136"/>
        <source>Widmo sygnału</source>
        <translation>Signal spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="137"/>
        <source>Ustawia okres sinusoidy</source>
        <translation>Sets the sine&apos;s period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="138"/>
        <source>Okres sinusoidy</source>
        <translation>Sine period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="147"/>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="148"/>
        <source>Sinusoida</source>
        <translation>Sine wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="149"/>
        <source>Prostok</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="150"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="151"/>
        <location filename="../src/app/tf_fft.cpp" line="152"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="153"/>
        <source>Pił&amp;a</source>
        <translation>S&amp;awtooth</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="154"/>
        <source>Fala piłokształtna</source>
        <translation>Sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="155"/>
        <source>&amp;Trójkąt</source>
        <translation>&amp;Triangle</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="156"/>
        <source>Fala trójkątna</source>
        <translation>Triangle wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="157"/>
        <source>Dzielnik &amp;256</source>
        <translation>Divides &amp;256</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="158"/>
        <source>Okres generatora tylko z dzielników 256 (4, 8 … 256): bez przecieku widma</source>
        <translation>The generator&apos;s period only from the divisors of 256 (4, 8 … 256): no spectral leakage</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="159"/>
        <source>&amp;Zeruj</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="160"/>
        <source>Zeruje funkcje</source>
        <translation>Resets the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="161"/>
        <source>&amp;Dodaj sin</source>
        <translation>A&amp;dd sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="162"/>
        <source>Dodaje sinusoide do funkcji</source>
        <translation>Adds the sine wave to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="163"/>
        <source>Dodaj &amp;szum</source>
        <translation>Add noi&amp;se</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="164"/>
        <source>Dodaje szum do funkcji</source>
        <translation>Adds noise to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="165"/>
        <source>Klikaj na transformacie</source>
        <translation>Click on the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="227"/>
        <source>Za mało pamięci na obraz %1 × %2 pikseli; zmniejsz okno</source>
        <translation>Not enough memory for the picture of %1 × %2 pixels; make the window smaller</translation>
    </message>
</context>
</TS>
