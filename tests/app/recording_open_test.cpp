// Recordings made by the test with libsndfile (a 220 Hz tone with harmonics 1/2 and 1/4 at
// 44.1 and 48 kHz, mono and stereo, WAV, FLAC and Ogg) opened on the real window through the
// span dialog: the span's spectrum has the tone's harmonics in the bars of its periods, and
// "fit to periods" takes away the leakage of a span that cuts a period.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>

#include "app/files_window.hpp"
#include "app/span_dialog.hpp"
#include "app/readout_text.hpp"
#include "app/tone_files.hpp"
#include "dsp/harmonics.hpp"

namespace fourier {
namespace {

using testing_support::FilesWindowTest;
using testing_support::Settle;
using testing_support::WhenOpen;

constexpr double kF = 220;

// Amplitude of harmonic h in the signal's own units (a component A cos(...) gives A).
double Amplitude(const Document& document, int h) { return HarmonicAmplitude(document.Spectrum, h) / 128; }

// The largest bar off the multiples of `periods`, beside the tone's fundamental there.
double Leakage(const Document& document, int periods) {
  double off = 0;
  for (int h = 1; h < 128; ++h) {
    if (h % periods != 0) off = std::max(off, Amplitude(document, h));
  }
  return off / Amplitude(document, periods);
}

struct RecordingCase {
  const char* name;
  int format;
  const char* suffix;
  int rate;
  int channels;
  double tolerance;  // of the harmonics' amplitudes: a lossy codec changes them a little
  double leakage;    // the most it may leave off the harmonics' bars once fitted
  friend void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.name; }
};

class RecordingOpenTest : public FilesWindowTest, public testing::WithParamInterface<RecordingCase> {
 protected:
  // Opens the recording with a span of 4.49 periods from sample 1000, fitted or not; the
  // span's length as the dialog left it.
  qint64 OpenSpan(const QString& path, bool fit) {
    qint64 length = 0;
    const int cut = static_cast<int>(std::lround(4.49 * GetParam().rate / kF));
    WhenOpen<SpanDialog>([&length, cut, fit](SpanDialog& dialog) {
      dialog.Start->setValue(1000);
      dialog.Length->setValue(cut);
      if (fit) {
        QTest::mouseClick(dialog.Fit, Qt::LeftButton);
        EXPECT_TRUE(dialog.FitNote->text().startsWith("Dopasowano: 4 okr.")) << dialog.FitNote->text().toStdString();
      }
      length = dialog.SpanLength();
      dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(main->Files->Open(path));
    return length;
  }
};

TEST_P(RecordingOpenTest, TheSpansHarmonicsStandInTheBarsOfItsPeriods) {
  const RecordingCase& c = GetParam();
  const QString path = Path("ton.") + c.suffix;
  ASSERT_TRUE(testing_support::WriteTone(path, c.format, c.rate, c.channels, kF, 0.5));

  const qint64 cutLength = OpenSpan(path, false);
  const double cut = Leakage(Doc(), 4);
  const qint64 length = OpenSpan(path, true);
  const double fitted = Leakage(Doc(), 4);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_EQ(length, std::lround(4 * c.rate / kF));
  EXPECT_NE(cutLength, length);
  // Four periods in the span: the tone's harmonics 1, 2, 3 are bars 4, 8, 12.
  EXPECT_NEAR(Amplitude(Doc(), 4), 0.5, 0.5 * c.tolerance);
  EXPECT_NEAR(Amplitude(Doc(), 8), 0.25, 0.25 * c.tolerance);
  EXPECT_NEAR(Amplitude(Doc(), 12), 0.125, 0.125 * c.tolerance);
  // Cut between 4 and 5 periods, bar 5 is nearly as tall as bar 4 (0.84 to 0.97 of it here);
  // fitted, the tallest bar off the harmonics is about a thousandth of the fundamental (PCM) or
  // under half a per cent (Vorbis).
  RecordProperty("leakage_cut", std::to_string(cut));
  RecordProperty("leakage_fitted", std::to_string(fitted));
  EXPECT_GT(cut, 0.5);
  EXPECT_LT(fitted, c.leakage);
  EXPECT_EQ(StepText(Steps().ToUndo().Name), QStringLiteral("otwarcie pliku"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordingOpenTest,
    testing::Values(RecordingCase{"Wav16Mono44k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "wav", 44100, 1, 0.002, 0.003},
                    RecordingCase{"Wav16Stereo48k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "wav", 48000, 2, 0.002, 0.003},
                    RecordingCase{"WavFloatStereo44k", SF_FORMAT_WAV | SF_FORMAT_FLOAT, "wav", 44100, 2, 0.002, 0.003},
                    RecordingCase{"Flac48kMono", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "flac", 48000, 1, 0.002, 0.003},
                    RecordingCase{"Flac44kStereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, "flac", 44100, 2, 0.002, 0.003},
                    RecordingCase{"OggVorbis48kStereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, "ogg", 48000, 2, 0.03, 0.01}),
    [](const testing::TestParamInfo<RecordingCase>& info) { return std::string(info.param.name); });

class SpanDialogTest : public FilesWindowTest {};

TEST_F(SpanDialogTest, ADragOnTheStripChoosesTheSpanAndCancelChangesNothing) {
  const QString path = Path("ton.wav");
  ASSERT_TRUE(testing_support::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, kF, 0.5));
  const Document before = Doc();
  const int steps = Steps().Count();
  WhenOpen<SpanDialog>([](SpanDialog& dialog) {
    RecordingStrip* strip = dialog.Strip;
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(strip, QPoint(180, 30));
    EXPECT_EQ(dialog.SpanStart(), strip->SampleAt(100));
    EXPECT_EQ(dialog.SpanLength(), strip->SampleAt(180) - strip->SampleAt(100) + 1);
    EXPECT_EQ(strip->SpanStart(), dialog.SpanStart());
    // Backwards from the press, too.
    QTest::mouseMove(strip, QPoint(40, 30));
    EXPECT_EQ(dialog.SpanStart(), strip->SampleAt(40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(40, 30));
    // The spin boxes keep the span inside the recording.
    dialog.Length->setValue(dialog.Length->maximum());
    EXPECT_LE(dialog.SpanStart() + dialog.SpanLength(), 22050);
    dialog.Buttons->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_FALSE(main->Files->Open(path));
  EXPECT_EQ(Doc(), before);
  EXPECT_EQ(Steps().Count(), steps);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SpanDialogTest, FittingAConstantSaysThereIsNothingToFit) {
  // A tone of 0 Hz: the constant its phases give.
  const QString path = Path("stała.wav");
  ASSERT_TRUE(testing_support::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0, 0.2));
  WhenOpen<SpanDialog>([](SpanDialog& dialog) {
    const qint64 length = dialog.SpanLength();
    QTest::mouseClick(dialog.Fit, Qt::LeftButton);
    EXPECT_TRUE(dialog.FitNote->text().contains("nie ma składowej"));
    EXPECT_EQ(dialog.SpanLength(), length);
    dialog.Buttons->button(QDialogButtonBox::Ok)->click();
  });
  // It opens all the same, as a constant signal.
  EXPECT_TRUE(main->Files->Open(path));
  const double constant = testing_support::ToneAt(0, 0);
  for (int i = 1; i <= 256; ++i) EXPECT_NEAR(Doc().Signal[i], constant, 1e-4) << i;
}

}  // namespace
}  // namespace fourier
