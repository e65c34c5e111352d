<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>fourier::Export</name>
    <message>
        <location filename="../src/app/export_files.cpp" line="59"/>
        <source>Nie można zapisać pliku „%1”: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>fourier::Files</name>
    <message>
        <location filename="../src/app/file_reading.cpp" line="14"/>
        <source>plik ma %1 MB, a program otwiera pliki do %2 MB</source>
        <translation>the file has %1 MB, and the program opens files of up to %2 MB</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="22"/>
        <source>Nie można otworzyć pliku „%1”: %2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="28"/>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="29"/>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="30"/>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../src/app/file_reading.cpp" line="38"/>
        <source>plik jest pusty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="57"/>
        <source>to nie jest plik lekcji programu Fourier</source>
        <translation>it is not a Fourier lesson file</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="59"/>
        <source>plik zapisała nowsza wersja programu (format %1, ten program czyta format %2)</source>
        <translation>a newer version of the program wrote the file (format %1; this program reads format %2)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="62"/>
        <source>nieprawidłowa wersja formatu: %1</source>
        <translation>invalid format version: %1</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="63"/>
        <source>brak pola „%1”</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="64"/>
        <source>pole „%1” ma niewłaściwy typ</source>
        <translation>the field “%1” has the wrong type</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="65"/>
        <source>pole „%1” ma %2 wartości zamiast %3</source>
        <translation>the field “%1” has %2 values instead of %3</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="67"/>
        <source>wartość %1 pola „%2” nie jest liczbą zapisaną 16 cyframi szesnastkowymi</source>
        <translation>value %1 of the field “%2” is not a number written as 16 hexadecimal digits</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="68"/>
        <source>wartość %1 pola „%2” nie jest liczbą skończoną</source>
        <translation>value %1 of the field “%2” is not a finite number</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="69"/>
        <source>pole „%1” ma niedozwoloną wartość</source>
        <translation>the field “%1” has a value it may not have</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_json.cpp" line="98"/>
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
        <location filename="../src/app/recording_file.cpp" line="53"/>
        <source>nagłówek WAV zapowiada %1 bajtów dźwięku, a plik ma ich %2: plik jest ucięty lub uszkodzony</source>
        <translation>the WAV header announces %1 bytes of sound, and the file has %2 of them: the file is cut short or damaged</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="62"/>
        <source>to nie jest nagranie WAV, FLAC ani Ogg, które program umie odczytać (%1)</source>
        <translation>it is not a WAV, FLAC or Ogg recording the program can read (%1)</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="65"/>
        <source>nagranie nie ma kanałów albo częstotliwości próbkowania</source>
        <translation>the recording has no channels or no sample rate</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="66"/>
        <source>nagranie nie ma próbek</source>
        <translation>the recording has no samples</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="68"/>
        <source>nagranie trwa %1 s, a program otwiera nagrania do %2 s</source>
        <translation>the recording lasts %1 s, and the program opens recordings of up to %2 s</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="87"/>
        <source>próbka %1 nagrania nie jest liczbą skończoną</source>
        <translation>sample %1 of the recording is not a finite number</translation>
    </message>
    <message>
        <location filename="../src/app/recording_file.cpp" line="95"/>
        <source>plik jest ucięty lub uszkodzony: odczytano %1 z %2 próbek zapowiedzianych w nagłówku</source>
        <translation>the file is cut short or damaged: %1 of the %2 samples its header announces were read</translation>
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
        <location filename="../src/app/lesson_files.cpp" line="186"/>
        <source>Otwórz lekcję, nagranie lub dane</source>
        <translation>Open a lesson, a recording or data</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="187"/>
        <source>Wszystkie obsługiwane (*.fourier *.wav *.flac *.ogg *.oga *.opus *.csv *.txt);;Lekcje (*.fourier);;Nagrania (*.wav *.flac *.ogg *.oga *.opus);;Dane (*.csv *.txt);;Wszystkie pliki (*)</source>
        <translation>All supported (*.fourier *.wav *.flac *.ogg *.oga *.opus *.csv *.txt);;Lessons (*.fourier);;Recordings (*.wav *.flac *.ogg *.oga *.opus);;Data (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="200"/>
        <source>Zapisz lekcję</source>
        <translation>Save the lesson</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="200"/>
        <source>Lekcje (*.fourier)</source>
        <translation>Lessons (*.fourier)</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="224"/>
        <source>Lekcja ma niezapisane zmiany. Zapisać ją przed zamknięciem?</source>
        <translation>The lesson has unsaved changes. Save it before closing?</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="225"/>
        <source>Lekcja „%1” ma niezapisane zmiany. Zapisać je przed zamknięciem?</source>
        <translation>The lesson “%1” has unsaved changes. Save them before closing?</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="228"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="229"/>
        <source>Odrzuć</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../src/app/lesson_files.cpp" line="230"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>fourier::MainWindow</name>
    <message>
        <location filename="../src/app/main_window.cpp" line="76"/>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="76"/>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="77"/>
        <source>Zapisz obraz wektorowy</source>
        <translation>Save the vector picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="77"/>
        <source>Obraz SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="78"/>
        <source>Zapisz dane</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="78"/>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="79"/>
        <source>Zapisz dźwięk</source>
        <translation>Save the sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="79"/>
        <source>Dźwięk WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="152"/>
        <source>O programie</source>
        <translation>About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="158"/>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="159"/>
        <source>Zapisz &amp;obraz PNG...</source>
        <translation>Save the &amp;picture as PNG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="160"/>
        <source>Zapisz obraz &amp;SVG...</source>
        <translation>Save the picture as S&amp;VG...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="161"/>
        <source>Zapisz &amp;dane CSV...</source>
        <translation>Save the &amp;data as CSV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="162"/>
        <source>Zapisz dźwięk &amp;WAV...</source>
        <translation>Save the sound as &amp;WAV...</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="163"/>
        <source>Za&amp;kończ</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="164"/>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="166"/>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="167"/>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="168"/>
        <source>Widmo &amp;amplitudowe</source>
        <translation>&amp;Amplitude spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="169"/>
        <source>Widmo &amp;fazowe</source>
        <translation>&amp;Phase spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="170"/>
        <source>Widmo w &amp;decybelach</source>
        <translation>Spectrum in &amp;decibels</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="171"/>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="173"/>
        <source>Dźwię&amp;k</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="174"/>
        <source>&amp;Odtwarzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="177"/>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="178"/>
        <source>&amp;O programie</source>
        <translation>&amp;About Fourier</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="188"/>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="188"/>
        <source>&amp;Cofnij %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="189"/>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="189"/>
        <source>&amp;Ponów %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="198"/>
        <source>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;Dyskretna transformacja Fouriera w 256 próbkach: zbuduj sygnał, zobacz jego widmo, kliknij prążek, aby zmienić harmoniczną.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fourier %1&lt;/h3&gt;&lt;p&gt;The discrete Fourier transform of 256 samples: build a signal, see its spectrum, click a bar to change that harmonic.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/app/main_window.cpp" line="253"/>
        <source>Bez dźwięku</source>
        <translation>No sound</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="38"/>
        <source>nagranie z mikrofonu</source>
        <translation>microphone recording</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="43"/>
        <source>Nie można nagrać dźwięku: %1</source>
        <translation>Cannot record sound: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="52"/>
        <source>&amp;Nagraj 1 s z mikrofonu</source>
        <translation>&amp;Record 1 s from the microphone</translation>
    </message>
    <message>
        <location filename="../src/app/main_window_files.cpp" line="74"/>
        <source>Nagrywanie: %1 s...</source>
        <translation>Recording: %1 s...</translation>
    </message>
</context>
<context>
    <name>fourier::Microphone</name>
    <message>
        <location filename="../src/app/microphone.cpp" line="31"/>
        <source>Brak urządzenia do nagrywania dźwięku</source>
        <translation>No sound recording device</translation>
    </message>
    <message>
        <location filename="../src/app/microphone.cpp" line="42"/>
        <source>Urządzenie „%1” nie nagrywa w żadnym znanym formacie</source>
        <translation>The device “%1” records in no format the program knows</translation>
    </message>
    <message>
        <location filename="../src/app/microphone.cpp" line="78"/>
        <source>Urządzenie „%1” nie dało żadnego dźwięku</source>
        <translation>The device “%1” gave no sound</translation>
    </message>
    <message>
        <location filename="../src/app/microphone.cpp" line="79"/>
        <source>Nie można otworzyć urządzenia „%1”</source>
        <translation>Cannot open the device “%1”</translation>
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
        <location filename="../src/app/readout_text.cpp" line="18"/>
        <source>Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4</source>
        <translation>Harmonic %1 · period %2 samples · amplitude %3 · phase %4</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="25"/>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="25"/>
        <source>Sygnał</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="24"/>
        <source>%1: próbka %2 · wartość %3</source>
        <translation>%1: sample %2 · value %3</translation>
    </message>
    <message>
        <location filename="../src/app/readout_text.cpp" line="29"/>
        <source>Okres generatora: %1 próbki</source>
        <translation>Generator period: %1 samples</translation>
    </message>
</context>
<context>
    <name>fourier::Session</name>
    <message>
        <location filename="../src/session/session.cpp" line="89"/>
        <source>dodanie sinusa</source>
        <translation>adding the sine</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="96"/>
        <source>zerowanie</source>
        <translation>zeroing</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="104"/>
        <source>dodanie szumu</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="136"/>
        <source>przeciągnięcie po widmie</source>
        <translation>drag across the spectrum</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="137"/>
        <location filename="../src/session/session_chart.cpp" line="84"/>
        <source>zmianę harmonicznej %1</source>
        <translation>change of harmonic %1</translation>
    </message>
    <message>
        <location filename="../src/session/session.cpp" line="159"/>
        <source>otwarcie pliku</source>
        <translation>opening a file</translation>
    </message>
    <message>
        <location filename="../src/session/session_chart.cpp" line="83"/>
        <source>usunięcie harmonicznej %1</source>
        <translation>removal of harmonic %1</translation>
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
        <location filename="../src/app/lesson_files.cpp" line="223"/>
        <location filename="../src/app/tf_fft.cpp" line="116"/>
        <source>Transformacja Fouriera</source>
        <translation>Fourier transform</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="117"/>
        <source>Widmo sygnału</source>
        <translation>Signal spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="118"/>
        <source>Ustawia okres sinusoidy</source>
        <translation>Sets the sine&apos;s period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="119"/>
        <source>Okres sinusoidy</source>
        <translation>Sine period</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="128"/>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="129"/>
        <source>Sinusoida</source>
        <translation>Sine wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="130"/>
        <source>Prostok</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="131"/>
        <source>Fala prostokątna</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="132"/>
        <location filename="../src/app/tf_fft.cpp" line="133"/>
        <source>Impulsy</source>
        <translation>Impulses</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="134"/>
        <source>&amp;Zeruj</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="135"/>
        <source>Zeruje funkcje</source>
        <translation>Resets the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="136"/>
        <source>&amp;Dodaj sin</source>
        <translation>A&amp;dd sine</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="137"/>
        <source>Dodaje sinusoide do funkcji</source>
        <translation>Adds the sine wave to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="138"/>
        <source>Dodaj &amp;szum</source>
        <translation>Add noi&amp;se</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="139"/>
        <source>Dodaje szum do funkcji</source>
        <translation>Adds noise to the signal</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="140"/>
        <source>Klikaj na transformacie</source>
        <translation>Click on the spectrum</translation>
    </message>
    <message>
        <location filename="../src/app/tf_fft.cpp" line="216"/>
        <source>Za mało pamięci na obraz %1 × %2 pikseli; zmniejsz okno</source>
        <translation>Not enough memory for the picture of %1 × %2 pixels; make the window smaller</translation>
    </message>
</context>
</TS>
