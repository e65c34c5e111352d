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
    <name>fourier::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="103"/>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="103"/>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="104"/>
        <source>Zapisz obraz wektorowy</source>
        <translation>Save the vector picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="104"/>
        <source>Obraz SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="105"/>
        <source>Zapisz dane</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="105"/>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="106"/>
        <source>Zapisz dźwięk</source>
        <translation>Save the sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="106"/>
        <source>Dźwięk WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="183"/>
        <source>O programie</source>
        <translation>About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="188"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="190"/>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="191"/>
        <source>Zapisz &amp;obraz PNG...</source>
        <translation>Save the &amp;picture as PNG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="192"/>
        <source>Zapisz obraz &amp;SVG...</source>
        <translation>Save the picture as S&amp;VG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="193"/>
        <source>Zapisz &amp;dane CSV...</source>
        <translation>Save the &amp;data as CSV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="194"/>
        <source>Zapisz dźwięk &amp;WAV...</source>
        <translation>Save the sound as &amp;WAV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="195"/>
        <source>Za&amp;kończ</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="196"/>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="202"/>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="203"/>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="204"/>
        <source>Widmo &amp;amplitudowe</source>
        <translation>&amp;Amplitude spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="205"/>
        <source>Widmo &amp;fazowe</source>
        <translation>&amp;Phase spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="206"/>
        <source>Widmo w &amp;decybelach</source>
        <translation>Spectrum in &amp;decibels</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="207"/>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="209"/>
        <source>Dźwię&amp;k</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="210"/>
        <source>&amp;Odtwarzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="212"/>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="213"/>
        <source>&amp;O programie</source>
        <translation>&amp;About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="219"/>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="219"/>
        <source>&amp;Cofnij %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="220"/>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="220"/>
        <source>&amp;Ponów %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="229"/>
        <source>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, kliknij prążek, aby zmienić harmoniczną.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;The discrete Fourier transform of 256 samples: build a signal, see its spectrum, click a bar to change that harmonic.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="284"/>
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
        <location filename="../src/app/readout.cpp" line="93"/>
        <source>Harmoniczna %1</source>
        <translation>Harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/app/readout.cpp" line="96"/>
        <source>Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4</source>
        <translation>Harmonic %1 · period %2 samples · amplitude %3 · phase %4</translation>
    </message>
    <message>
        <location filename="../src/app/readout.cpp" line="109"/>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <location filename="../src/app/readout.cpp" line="112"/>
        <source>Sygnał</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location filename="../src/app/readout.cpp" line="114"/>
        <source>%1: próbka %2 · wartość %3</source>
        <translation>%1: sample %2 · value %3</translation>
    </message>
    <message>
        <location filename="../src/app/readout.cpp" line="121"/>
        <source>Okres generatora: %1 próbki</source>
        <translation>Generator period: %1 samples</translation>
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
        <location filename="../src/app/tf_fft.cpp" line="102"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="103"/>
        <source>Widmo sygnału</source>
        <translation>Signal spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="104"/>
        <source>Ustawia okres sinusoidy</source>
        <translation>Sets the sine&apos;s period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="105"/>
        <source>Okres sinusoidy</source>
        <translation>Sine period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="114"/>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="115"/>
        <source>Sinusoida</source>
        <translation>Sine wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="116"/>
        <source>Prostok</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="117"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="118"/>
        <location filename="../src/app/tf_fft.cpp" line="119"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="120"/>
        <source>&amp;Zeruj</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="121"/>
        <source>Zeruje funkcje</source>
        <translation>Resets the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="122"/>
        <source>&amp;Dodaj sin</source>
        <translation>A&amp;dd sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="123"/>
        <source>Dodaje sinusoide do funkcji</source>
        <translation>Adds the sine wave to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="124"/>
        <source>Dodaj &amp;szum</source>
        <translation>Add noi&amp;se</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="125"/>
        <source>Dodaje szum do funkcji</source>
        <translation>Adds noise to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="126"/>
        <source>Klikaj na transformacie</source>
        <translation>Click on the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="229"/>
        <source>dodanie sinusa</source>
        <translation>adding the sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="242"/>
        <source>zerowanie</source>
        <translation>zeroing</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="250"/>
        <source>dodanie szumu</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="320"/>
        <source>przeciągnięcie po widmie</source>
        <translation>drag across the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="321"/>
        <location filename="../src/app/tf_fft.cpp" line="373"/>
        <source>zmianę harmonicznej %1</source>
        <translation>change of harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="372"/>
        <source>usunięcie harmonicznej %1</source>
        <translation>removal of harmonic %1</translation>
    </message>
</context>
</TS>
