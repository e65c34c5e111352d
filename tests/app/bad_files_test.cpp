// Every kind of bad file the window may be given: each gets one message that names the file
// and the reason, and nothing the user had changes (document, history, generator, view, title).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <functional>

#include <unistd.h>

#include "app/files_window.hpp"
#include "app/language.hpp"
#include "app/lesson_json.hpp"
#include "app/tone_files.hpp"

namespace fourier {
namespace {

using testing_support::FilesWindowTest;
using testing_support::Settle;

// A valid lesson file's JSON, to be spoiled.
QJsonObject GoodLesson() {
  SavedLesson lesson;
  for (int i = 1; i <= 256; ++i) lesson.Document.Signal[i] = i;
  return QJsonDocument::fromJson(LessonJson(lesson)).object();
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

QByteArray WithSignalValue(int index, const char* digits) {
  QJsonObject root = GoodLesson();
  QJsonObject document = root.value("document").toObject();
  QJsonArray signal = document.value("signal").toArray();
  signal[index] = QString::fromLatin1(digits);
  document["signal"] = signal;
  root["document"] = document;
  return Json(root);
}

// A recording's bytes as libsndfile writes them.
QByteArray ToneBytes(const QString& scratch, int format, double seconds = 0.1) {
  EXPECT_TRUE(testing_support::WriteTone(scratch, format, 44100, 1, 220, seconds));
  QFile file(scratch);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

struct BadFile {
  const char* name;
  const char* file;  // its name in the test's folder
  // Writes the file at the path (or makes whatever stands there).
  std::function<void(const QString& path)> make;
  const char* reason;  // what the message says after the file's name
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

std::function<void(const QString&)> Bytes(QByteArray bytes) {
  return [bytes](const QString& path) { Write(path, bytes); };
}

// In Polish with Qt's own Polish texts, as the program starts for a Polish user: the reasons
// Qt gives (a JSON parser's) are Polish too, whatever language the test before left behind.
class BadFileTest : public FilesWindowTest, public testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetLanguage(QStringLiteral("pl")));
    FilesWindowTest::SetUp();
  }
};

TEST_P(BadFileTest, GetsOneMessageNamingTheFileAndChangesNothing) {
  // Something of the user's first: a lesson file opened, then a change.
  const QString lesson = Path("moja.fourier");
  ASSERT_TRUE(main->Files->SaveTo(lesson));
  QTest::mouseClick(form->Kl_plus, Qt::LeftButton);
  main->ActionFaza->trigger();
  Settle();
  const Document before = Doc();
  const int steps = Steps().Count();
  const QString title = ShownTitle();

  const QString path = Path(GetParam().file);
  GetParam().make(path);
  // A file taken for a good recording would open the span dialog: closed, and a failure.
  const auto dialog = testing_support::WhenOpen<QDialog>([](QDialog& opened) {
    ADD_FAILURE() << "a dialog opened: " << opened.windowTitle().toStdString();
    opened.reject();
  });
  EXPECT_FALSE(main->Files->Open(path));
  dialog->stop = true;
  Settle();
  ASSERT_EQ(errors.size(), 1u);
  const QString expected = QStringLiteral("Nie można otworzyć pliku „%1”: %2").arg(QDir::toNativeSeparators(path), GetParam().reason);
  EXPECT_TRUE(errors[0].startsWith(expected)) << errors[0].toStdString() << "\n  expected it to start with\n"
                                              << expected.toStdString();
  RecordProperty("message", errors[0].toStdString());
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(Steps().Count(), steps);
  EXPECT_EQ(form->View(), ChartView::Phase);
  EXPECT_EQ(ShownTitle(), title);
  EXPECT_EQ(main->Files->FilePath(), lesson);
  EXPECT_EQ(main->Files->Recent(), QStringList{lesson});
}

const QByteArray kLessonStart = R"({"format": "fourier-lesson", "version": 1, "document": {"zeroed": false, "signal": [)";

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(
        BadFile{"Missing", "nie ma.fourier", [](const QString&) {}, "nie ma takiego pliku"},
        BadFile{"AFolder", "folder.wav", [](const QString& p) { QDir().mkpath(p); }, "to jest folder"},
        BadFile{"EmptyLesson", "pusta.fourier", Bytes({}), "plik jest pusty"},
        BadFile{"EmptyRecording", "pusty.wav", Bytes({}), "plik jest pusty"},
        BadFile{"EmptyCsv", "puste.csv", Bytes("\n\n"), "plik nie zawiera żadnych wartości"},
        // Sparse: refused by its size before a byte is read.
        BadFile{"Huge", "ogromny.wav",
                [](const QString& p) {
                  QFile file(p);
                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                  ASSERT_TRUE(file.resize(100'000'001));
                },
                "plik ma 100.000001 MB, a program otwiera pliki do 100 MB"},
        BadFile{"HugeByMegabytes", "ogromny2.wav",
                [](const QString& p) {
                  QFile file(p);
                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                  ASSERT_TRUE(file.resize(123'456'789));
                },
                "plik ma 123.5 MB, a program otwiera pliki do 100 MB"},
        BadFile{"TextAsLesson", "tekst.fourier", Bytes("lekcja o szeregach"),
                "to nie jest plik lekcji: błąd JSON w bajcie 1 (niepoprawna wartość)"},
        BadFile{"TruncatedLesson", "ucięta.fourier", Bytes(kLessonStart + R"("3ff0000000000000", "3ff0)"),
                "to nie jest plik lekcji: błąd JSON w bajcie"},
        BadFile{"JsonOfAnotherProgram", "inny.fourier", Bytes(R"({"name": "lesson", "values": [1, 2, 3]})"),
                "to nie jest plik lekcji programu Fourier"},
        BadFile{"NewerVersion", "nowa.fourier",
                [](const QString& p) {
                  QJsonObject root = GoodLesson();
                  root["version"] = 2;
                  Write(p, Json(root));
                },
                "plik zapisała nowsza wersja programu (format 2, ten program czyta format 1)"},
        // Named with every digit it has: shortened, either would name a version that is fine.
        BadFile{"NewerVersionOfEightDigits", "nowa8.fourier",
                [](const QString& p) {
                  QJsonObject root = GoodLesson();
                  root["version"] = 12345678;
                  Write(p, Json(root));
                },
                "plik zapisała nowsza wersja programu (format 12345678, ten program czyta format 1)"},
        BadFile{"VersionJustAboveOne", "prawie1.fourier",
                [](const QString& p) {
                  QJsonObject root = GoodLesson();
                  root["version"] = 1.0000000000000002;
                  Write(p, Json(root));
                },
                "nieprawidłowa wersja formatu: 1.0000000000000002"},
        BadFile{"VersionAsText", "wersja.fourier",
                [](const QString& p) {
                  QJsonObject root = GoodLesson();
                  root["version"] = "1";
                  Write(p, Json(root));
                },
                "pole „version” ma niewłaściwy typ"},
        BadFile{"NaNLiteral", "nan.fourier", Bytes(kLessonStart + "NaN]}}"), "to nie jest plik lekcji: błąd JSON w bajcie"},
        BadFile{"NaNBits", "nan-bity.fourier", Bytes(WithSignalValue(41, "7ff8000000000000")),
                "wartość 42 pola „document.signal” nie jest liczbą skończoną"},
        BadFile{"InfinityBits", "nieskończoność.fourier", Bytes(WithSignalValue(0, "7ff0000000000000")),
                "wartość 1 pola „document.signal” nie jest liczbą skończoną"},
        BadFile{"NumberInPlaceOfBits", "liczba.fourier", Bytes(WithSignalValue(3, "1.5")),
                "wartość 4 pola „document.signal” nie jest liczbą zapisaną 16 cyframi szesnastkowymi"},
        BadFile{"ShortSignal", "krótka.fourier",
                [](const QString& p) {
                  QJsonObject root = GoodLesson();
                  QJsonObject document = root.value("document").toObject();
                  QJsonArray signal = document.value("signal").toArray();
                  signal.removeLast();
                  document["signal"] = signal;
                  root["document"] = document;
                  Write(p, Json(root));
                },
                "pole „document.signal” ma 255 wartości zamiast 256"},
        BadFile{"DeeplyNested", "zagnieżdżona.fourier", Bytes(QByteArray(100000, '[') + QByteArray(100000, ']')),
                "to nie jest plik lekcji: błąd JSON w bajcie"},
        BadFile{"PictureAsRecording", "obraz.wav", Bytes(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x')),
                "to nie jest nagranie WAV, FLAC ani Ogg, które program umie odczytać"},
        // The data chunk claims a second more than the file holds.
        BadFile{"WavHeaderThatLies", "kłamie.wav",
                [](const QString& p) {
                  QByteArray bytes = ToneBytes(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
                  const int at = bytes.indexOf("data") + 4;
                  const quint32 claimed = 8820 + 88200;
                  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(claimed >> (8 * k));
                  Write(p, bytes);
                },
                "nagłówek WAV zapowiada 97020 bajtów dźwięku, a plik ma ich 8820"},
        BadFile{"TruncatedWav", "ucięty.wav",
                [](const QString& p) { Write(p, ToneBytes(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16).left(3000)); },
                "nagłówek WAV zapowiada 8820 bajtów dźwięku, a plik ma ich 2956"},
        BadFile{"TruncatedFlac", "ucięty.flac",
                [](const QString& p) {
                  const QByteArray bytes = ToneBytes(p, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1.0);
                  Write(p, bytes.left(bytes.size() / 2));
                },
                "plik jest ucięty lub uszkodzony: odczytano"},
        BadFile{"NaNInAFloatWav", "nan.wav",
                [](const QString& p) {
                  QByteArray bytes = ToneBytes(p, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
                  const int at = bytes.indexOf("data") + 8 + 4 * 2;  // the third sample
                  const quint32 nan = 0x7FC00000;
                  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(nan >> (8 * k));
                  Write(p, bytes);
                },
                "próbka 3 nagrania nie jest liczbą skończoną"},
        // 8-bit mono: a little over the longest recording in 8 MB.
        BadFile{"TooLongARecording", "długie.wav",
                [](const QString& p) {
                  ASSERT_TRUE(testing_support::WriteTone(p, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1, 220,
                                                         (kMaxRecordingFrames + 1) / 44100.0 + 0.01));
                },
                "nagranie trwa 190.23 s, a program otwiera nagrania do 190.22 s"},
        // One frame too many: as many decimals as tell the two apart.
        BadFile{"ARecordingOneFrameTooLong", "o-próbkę.wav",
                [](const QString& p) {
                  ASSERT_TRUE(testing_support::WriteTone(p, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1, 220,
                                                         (kMaxRecordingFrames + 1.5) / 44100.0));
                },
                "nagranie trwa 190.21789 s, a program otwiera nagrania do 190.21787 s"},
        BadFile{"TextInCsv", "tekst.csv", Bytes("0.5\n0.25\nzero\n"), "w wierszu 3 zamiast liczby jest tekst"},
        BadFile{"InfinityInCsv", "nieskończoność.csv", Bytes("value\n1\ninf\n"),
                "liczba w wierszu 3 jest nieskończona, nieokreślona lub za duża"},
        BadFile{"CsvOfSeveralColumns", "kolumny.csv", Bytes("x,y\n1,2\n"),
                "wiersz 1 ma kilka kolumn, a żadna nie nazywa się „value”"},
        BadFile{"BinaryAsCsv", "binarny.csv", Bytes(QByteArray("\x00\x01\x02", 3)),
                "to nie jest plik tekstowy CSV (znak sterujący w wierszu 1)"},
        // Values whose resampling overshoots past the largest double.
        BadFile{"CsvBeyondTheLargestDouble", "ogromne.csv",
                Bytes("1.7976931348623157e308\n-1.7976931348623157e308\n1.7976931348623157e308\n"),
                "Floating point overflow"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A file the program cannot see says why, truly: behind a folder the user may not enter, or
// named by bytes that are not UTF-8 (such a name reaches the program with U+FFFD in it).
TEST_F(FilesWindowTest, AFileThatCannotBeSeenSaysWhy) {
  const QString closed = Path("zamknięty");
  ASSERT_TRUE(QDir().mkpath(closed));
  const QString inside = QDir(closed).filePath(QStringLiteral("lekcja.fourier"));
  ASSERT_TRUE(main->Files->SaveTo(inside));
  ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  // Root enters any folder: the open is tried as nobody, real and effective (access() asks the
  // real one), root kept as the saved user to come back to.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(setresuid(65534, 65534, 0), 0);
  }
  const bool opened = main->Files->Open(inside);
  if (root) {
    ASSERT_EQ(setresuid(0, 0, 0), 0);
  }
  QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(opened);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].toStdString(),
            QStringLiteral("Nie można otworzyć pliku „%1”: brak uprawnień do wejścia do folderu, w którym jest plik")
                .arg(inside)
                .toStdString());

  const QByteArray bytes = QFile::encodeName(Path("x")).chopped(1) + "\xff\xfe.csv";
  FILE* file = std::fopen(bytes.constData(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("1\n2\n3\n", file);
  std::fclose(file);
  const QString named = QFile::decodeName(bytes);
  ASSERT_TRUE(named.contains(QChar::ReplacementCharacter));
  EXPECT_FALSE(main->OpenPath(named));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[1].endsWith(QStringLiteral(": nazwa pliku nie jest zapisana w UTF-8, więc program nie może jej podać "
                                                "systemowi; zmień nazwę pliku")))
      << errors[1].toStdString();
  std::remove(bytes.constData());
}

TEST_F(FilesWindowTest, ADeviceIsNoFile) {
  EXPECT_FALSE(main->Files->Open(QStringLiteral("/dev/zero")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("Nie można otworzyć pliku „/dev/zero”: to nie jest zwykły plik"));
}

}  // namespace
}  // namespace fourier
