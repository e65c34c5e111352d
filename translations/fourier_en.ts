<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
    <name>fourier::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="71"/>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="71"/>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="72"/>
        <source>Zapisz obraz wektorowy</source>
        <translation>Save the vector picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="72"/>
        <source>Obraz SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="73"/>
        <source>Zapisz dane</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="73"/>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="74"/>
        <source>Zapisz dźwięk</source>
        <translation>Save the sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="74"/>
        <source>Dźwięk WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="189"/>
        <source>O programie</source>
        <translation>About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="194"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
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
        <location filename="../src/app/main_window.cpp" line="209"/>
        <source>&amp;Normalizuj sygnał po edycji</source>
        <translation>&amp;Normalize the signal after an edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="210"/>
        <source>Po kliknięciu lub klawiszu sygnał wraca do zakresu 5; bez tego zmienia się tylko jedna harmoniczna</source>
        <translation>After a click or a key the signal goes back to a range of 5; without it only one harmonic changes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="211"/>
        <source>&amp;Harmoniczne</source>
        <translation>&amp;Harmonic table</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="212"/>
        <source>&amp;Osie</source>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="213"/>
        <source>O&amp;kno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="215"/>
        <source>&amp;prostokątne</source>
        <translation>&amp;rectangular</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="216"/>
        <source>&amp;Hann</source>
        <translation>&amp;Hann</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="217"/>
        <source>Ha&amp;mming</source>
        <translation>Ha&amp;mming</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="218"/>
        <source>&amp;Blackman</source>
        <translation>&amp;Blackman</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="219"/>
        <source>Skale wartości, numery harmonicznych, znaczniki fazy i poziomu oraz sygnał sprzed ostatniej zmiany, nad obrazem</source>
        <translation>Value scales, harmonic numbers, phase and level marks and the signal before the last change, over the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="220"/>
        <source>Harmoniczne</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="222"/>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="224"/>
        <source>Dźwię&amp;k</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="225"/>
        <source>&amp;Odtwarzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="227"/>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="228"/>
        <source>&amp;O programie</source>
        <translation>&amp;About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="238"/>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="238"/>
        <source>&amp;Cofnij %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="239"/>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="239"/>
        <source>&amp;Ponów %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="248"/>
        <source>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, kliknij prążek, aby zmienić harmoniczną.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;The discrete Fourier transform of 256 samples: build a signal, see its spectrum, click a bar to change that harmonic.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="303"/>
        <source>Bez dźwięku</source>
        <translation>No sound</translation>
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
        <location filename="../src/session/session.cpp" line="138"/>
        <source>dodanie sinusa</source>
        <translation>adding the sine</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="152"/>
        <source>zerowanie</source>
        <translation>zeroing</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="160"/>
        <source>dodanie szumu</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="200"/>
        <source>przeciągnięcie po widmie</source>
        <translation>drag across the spectrum</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="201"/>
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
</context>
<context>
    <name>fourier::TF_FFT</name>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="128"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="129"/>
        <source>Widmo sygnału</source>
        <translation>Signal spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="130"/>
        <source>Ustawia okres sinusoidy</source>
        <translation>Sets the sine&apos;s period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="131"/>
        <source>Okres sinusoidy</source>
        <translation>Sine period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="140"/>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="141"/>
        <source>Sinusoida</source>
        <translation>Sine wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="142"/>
        <source>Prostok</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="143"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="144"/>
        <location filename="../src/app/tf_fft.cpp" line="145"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="146"/>
        <source>Pił&amp;a</source>
        <translation>S&amp;awtooth</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="147"/>
        <source>Fala piłokształtna</source>
        <translation>Sawtooth wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="148"/>
        <source>&amp;Trójkąt</source>
        <translation>&amp;Triangle</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="149"/>
        <source>Fala trójkątna</source>
        <translation>Triangle wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="150"/>
        <source>Dzielnik &amp;256</source>
        <translation>Divides &amp;256</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="151"/>
        <source>Okres generatora tylko z dzielników 256 (4, 8 … 256): bez przecieku widma</source>
        <translation>The generator&apos;s period only from the divisors of 256 (4, 8 … 256): no spectral leakage</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="152"/>
        <source>&amp;Zeruj</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="153"/>
        <source>Zeruje funkcje</source>
        <translation>Resets the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="154"/>
        <source>&amp;Dodaj sin</source>
        <translation>A&amp;dd sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="155"/>
        <source>Dodaje sinusoide do funkcji</source>
        <translation>Adds the sine wave to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="156"/>
        <source>Dodaj &amp;szum</source>
        <translation>Add noi&amp;se</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="157"/>
        <source>Dodaje szum do funkcji</source>
        <translation>Adds noise to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="158"/>
        <source>Klikaj na transformacie</source>
        <translation>Click on the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="220"/>
        <source>Za mało pamięci na obraz %1 × %2 pikseli; zmniejsz okno</source>
        <translation>Not enough memory for the picture of %1 × %2 pixels; make the window smaller</translation>
    </message>
</context>
</TS>
