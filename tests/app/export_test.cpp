// The exported files read back by readers other than ours (the CSV and WAV by Python's own csv
// and wave modules, the PNG by Qt's image reader) and compared with the document, the tone
// and the picture; and files that cannot be written: one message naming the file and the
// reason, and nothing half-written left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <complex>
#include <csignal>
#include <limits>
#include <numbers>

#include "app/export_files.hpp"
#include "app/export_kinds.hpp"
#include "app/lesson_document.hpp"
#include "dsp/tone.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "session/readout.hpp"

namespace fourier {
namespace {

using testing_support::Export;
using testing_support::Kind;
using testing_support::KindName;
using testing_support::LessonDocument;
using testing_support::Picture;
using testing_support::SquareControls;

// The lines tests/app/read_back.py prints for the file. The system's Python, which a clean
// Debian has, with its standard library alone.
QStringList ReadBack(const QString& kind, const QString& path) {
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(FOURIER_TESTS_DIR "/app/read_back.py"), kind, path});
  if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
    ADD_FAILURE() << "read_back.py " << kind.toStdString() << ": " << python.readAllStandardError().toStdString()
                  << python.errorString().toStdString();
    return {};
  }
  return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double Parse(const QString& field) {
  const std::string text = field.toStdString();
  double value = std::numeric_limits<double>::quiet_NaN();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Document NegativeConstant() {
  Document document;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = -1.0;
  return document;
}

TEST(CsvReadBack, TheRowsHoldTheSignalItsTransformAndTheReadoutsFigures) {
  const Document document = LessonDocument();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lekcja.csv"));
  ASSERT_EQ(ExportCsv(path, document), std::nullopt);
  const QStringList lines = ReadBack(QStringLiteral("csv"), path);
  ASSERT_EQ(lines.size(), 257);
  EXPECT_EQ(lines[0], "sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg");

  double scale = 0;
  for (int i = 1; i <= 256; ++i) scale += std::abs(document.Signal[i]);
  const std::vector<Readout> readouts = HarmonicReadouts(document);
  int phased = 0;
  for (int j = 0; j < 256; ++j) {
    SCOPED_TRACE(j);
    const QStringList fields = lines[j + 1].split(QLatin1Char(' '));
    ASSERT_EQ(fields.size(), 9);
    // The transform by its definition, F_h = sum_j x_j exp(+2 pi i h j / 256), summed directly.
    std::complex<long double> f = 0;
    for (int m = 0; m < 256; ++m) {
      f += static_cast<long double>(document.Signal[m + 1]) *
           std::polar(1.0L, 2 * std::numbers::pi_v<long double> * (j * m % 256) / 256);
    }
    EXPECT_EQ(Parse(fields[0]), j);
    EXPECT_EQ(Parse(fields[1]), document.Signal[j + 1]);  // every digit
    EXPECT_EQ(Parse(fields[2]), j);
    EXPECT_EQ(Parse(fields[3]), j == 0 ? std::numeric_limits<double>::infinity() : 256.0 / j);
    EXPECT_NEAR(Parse(fields[4]), static_cast<double>(f.real()), 1e-13 * scale);
    EXPECT_NEAR(Parse(fields[5]), static_cast<double>(f.imag()), 1e-13 * scale);
    EXPECT_NEAR(Parse(fields[6]), static_cast<double>(std::abs(f)), 1e-13 * scale);
    // A component A cos(2 pi h j / 256 + phi) gives |F_h| = 128 A (256 A for the mean and h = 128).
    const double amplitude = static_cast<double>(std::abs(f)) / (j == 0 || j == 128 ? 256 : 128);
    EXPECT_NEAR(Parse(fields[7]), amplitude, 1e-15 * scale);
    // Harmonics 1..127 read what the status bar reads out over their bars: the amplitude, and a
    // phase exactly where the readout shows one.
    const int h = j <= 128 ? j : 256 - j;
    if (h >= 1 && h <= 127) {
      const Readout& readout = readouts[static_cast<std::size_t>(h - 1)];
      EXPECT_NEAR(Parse(fields[7]), readout.Amplitude, 1e-15 * scale);
      EXPECT_EQ(fields[8] != QStringLiteral("empty"), readout.Phased);
    }
    // The phase of A cos(2 pi h j / 256 + phi) is atan2(-im, re).
    if (fields[8] != QStringLiteral("empty")) {
      ++phased;
      const double phase = static_cast<double>(std::atan2(-f.imag(), f.real())) * 180 / std::numbers::pi;
      EXPECT_NEAR(std::remainder(Parse(fields[8]) - phase, 360.0), 0, 1e-9);
    }
  }
  // Noise under the square wave gives every harmonic a phase worth showing.
  EXPECT_EQ(phased, 256);
}

TEST(CsvReadBack, ANegativeMeanHasPhase180AndNothingElseAPhase) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("stała.csv"));
  ASSERT_EQ(ExportCsv(path, NegativeConstant()), std::nullopt);
  const QStringList lines = ReadBack(QStringLiteral("csv"), path);
  ASSERT_EQ(lines.size(), 257);
  // The constant -1: the mean's component is 1 cos(0 + 180 degrees).
  EXPECT_EQ(lines[1], "0.0 -1.0 0.0 inf -256.0 0.0 256.0 1.0 180.0");
  EXPECT_EQ(lines[2], "1.0 -1.0 1.0 256.0 0.0 0.0 0.0 0.0 empty");
}

TEST(WavReadBack, PythonsWaveReadsTwoSecondsOfTheToneAs16BitMonoAt44100) {
  const Document document = LessonDocument();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dźwięk.wav"));
  ASSERT_EQ(ExportWav(path, document), std::nullopt);
  const QStringList lines = ReadBack(QStringLiteral("wav"), path);
  ASSERT_EQ(lines.size(), 1 + 88200);
  EXPECT_EQ(lines[0], "1 2 44100 88200 NONE");

  const std::vector<double> tone = RenderTone(SignalSpectrum(document), 44100, 88200);
  int peak = 0;
  for (int m = 0; m < 88200; ++m) {
    const int frame = lines[m + 1].toInt();
    ASSERT_EQ(frame, std::lround(tone[m] * 32767)) << m;
    peak = std::max(peak, std::abs(frame));
  }
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines.back(), "0");
  EXPECT_EQ(peak, 23197);  // -3 dBFS: 0.70795 x 32767 = 23197.3
}

TEST(PngReadBack, TheFileHoldsThePicturePixelForPixelAtItsRatio) {
  const Document document = LessonDocument();
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage picture = Picture(document, ratio);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obraz.png"));
    ASSERT_EQ(ExportPng(path, picture), std::nullopt);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage read = reader.read();
    ASSERT_EQ(read.size(), picture.size());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    // 96 dpi at ratio 1: 3780 dots a metre; twice that at ratio 2.
    EXPECT_EQ(read.dotsPerMeterX(), std::lround(3779.53 * ratio));
  }
}

enum class Failure { ParentMissing, PathIsADirectory, ReadOnlyDirectory, FileTooLarge };

// A directory that refuses new files even to root, who ignores permissions: without write
// permission and, where the file system allows, immutable.
void SetReadOnly(const QString& directory, bool readOnly) {
  const QByteArray name = QFile::encodeName(directory);
  ::chmod(name.constData(), readOnly ? 0555 : 0755);
  const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) ::close(fd);
}

class WriteFailure : public testing::TestWithParam<std::tuple<Kind, Failure>> {
 protected:
  void TearDown() override { Restore(); }

  // Makes the directory writable and files unlimited again.
  void Restore() {
    if (readOnly_) SetReadOnly(readOnlyDirectory_, false);
    readOnly_ = false;
    if (limited_) ::setrlimit(RLIMIT_FSIZE, &limit_);
    limited_ = false;
  }

  void MakeReadOnly(const QString& directory) {
    readOnlyDirectory_ = directory;
    readOnly_ = true;
    SetReadOnly(directory, true);
    QFile probe(directory + QStringLiteral("/probe"));
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << "cannot make a directory read-only here";
  }

  // Lets no file grow past a few bytes, as a full disk would: a write past them fails with
  // EFBIG, since the tests' main set the process up as the program's (SIGXFSZ ignored).
  void LimitFileSize() {
    struct sigaction current {};
    ::sigaction(SIGXFSZ, nullptr, &current);
    ASSERT_EQ(current.sa_handler, SIG_IGN) << "SIGXFSZ is not ignored: a write past the limit would end the tests";
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    limited_ = true;
    rlimit small = limit_;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  }

  QTemporaryDir dir_;

 private:
  QString readOnlyDirectory_;
  bool readOnly_ = false;
  rlimit limit_{};
  bool limited_ = false;
};

QStringList Entries(const QString& directory) {
  return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST_P(WriteFailure, OneMessageNamesTheFileAndTheReasonAndNothingHalfWrittenIsLeft) {
  const auto [kind, failure] = GetParam();
  const QByteArray old = "what was there before";
  QString path;
  QString expectedReason;
  switch (failure) {
    case Failure::ParentMissing:
      path = dir_.filePath(QStringLiteral("brak/plik"));
      expectedReason = QStringLiteral("No such file or directory");
      break;
    case Failure::PathIsADirectory:
      path = dir_.filePath(QStringLiteral("plik"));
      ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("plik")));
      expectedReason = QStringLiteral("directory");
      break;
    case Failure::ReadOnlyDirectory: {
      path = dir_.filePath(QStringLiteral("plik"));
      QFile before(path);
      ASSERT_TRUE(before.open(QIODevice::WriteOnly) && before.write(old) == old.size());
      before.close();
      ASSERT_NO_FATAL_FAILURE(MakeReadOnly(dir_.path()));
      expectedReason =
          ::geteuid() == 0 ? QStringLiteral("Operation not permitted") : QStringLiteral("Permission denied");
      break;
    }
    case Failure::FileTooLarge: {
      path = dir_.filePath(QStringLiteral("plik"));
      QFile before(path);
      ASSERT_TRUE(before.open(QIODevice::WriteOnly) && before.write(old) == old.size());
      before.close();
      ASSERT_NO_FATAL_FAILURE(LimitFileSize());
      expectedReason = QStringLiteral("File too large");
      break;
    }
  }

  const std::optional<QString> message = Export(kind, path);
  Restore();  // before anything else is written

  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(message->startsWith(QStringLiteral("Nie można zapisać pliku „%1”: ").arg(path)))
      << message->toStdString();
  EXPECT_TRUE(message->contains(expectedReason)) << message->toStdString();
  switch (failure) {
    case Failure::ParentMissing: EXPECT_EQ(Entries(dir_.path()), QStringList()); break;
    case Failure::PathIsADirectory:
      EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("plik")});
      EXPECT_EQ(Entries(path), QStringList());
      break;
    case Failure::ReadOnlyDirectory:
    case Failure::FileTooLarge:
      EXPECT_EQ(Entries(dir_.path()), QStringList{QStringLiteral("plik")});
      EXPECT_EQ(Contents(path), old);
      break;
  }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Kind, Failure>>& info) {
  static const char* const failures[] = {"ParentMissing", "PathIsADirectory", "ReadOnlyDirectory", "FileTooLarge"};
  return KindName(std::get<0>(info.param)) + failures[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Files, WriteFailure,
                         testing::Combine(testing::Values(Kind::Csv, Kind::Wav, Kind::Png, Kind::Svg),
                                          testing::Values(Failure::ParentMissing, Failure::PathIsADirectory,
                                                          Failure::ReadOnlyDirectory, Failure::FileTooLarge)),
                         NameOf);

}  // namespace
}  // namespace fourier
