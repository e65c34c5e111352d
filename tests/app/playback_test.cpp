// Real playback, no mock: the test starts its own PulseAudio server with a null sink, plays the
// lesson's square wave through the player and Qt Multimedia, records the sink's monitor with
// parec, then edits the tone and stops it. The recording must hold the square wave's
// fundamental at 220 Hz with its odd harmonics in their ratios 1/3, 1/5, 1/7, then the same
// tone without the removed 3rd and 5th harmonics, then silence.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "app/error_box.hpp"
#include "app/lesson_document.hpp"
#include "app/main_window.hpp"
#include "app/pulse_server.hpp"
#include "app/sound_player.hpp"
#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "dsp/tone.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

constexpr int kRate = testing_support::PulseServer::kRate;  // so that the recording is not resampled
const QString kSink = testing_support::PulseServer::kSink;

testing_support::PulseServer* server = nullptr;

// parec on the sink's monitor, raw 16-bit mono at the sink's rate into a file.
class Recorder {
 public:
  explicit Recorder(const QString& path) : path_(path) {
    parec_.setStandardOutputFile(path);
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--server=") + server->Server(), QStringLiteral("--device=%1.monitor").arg(kSink),
                  QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
  }

  // Whether parec started and its stream reached the server.
  bool Recording() {
    if (!parec_.waitForStarted(10000)) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::optional<QString> outputs =
          server->Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
      if (outputs && !outputs->trimmed().isEmpty()) return true;
      QTest::qWait(50);
    }
    return false;
  }

  // Stops recording; the samples, from -1 to 1.
  std::vector<double> Stop() {
    parec_.terminate();
    if (!parec_.waitForFinished(5000)) parec_.kill();
    QFile file(path_);
    std::vector<double> samples;
    if (!file.open(QIODevice::ReadOnly)) return samples;
    const QByteArray raw = file.readAll();
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
      const auto value = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | static_cast<uint8_t>(raw[i + 1]) << 8);
      samples.push_back(value / 32768.0);
    }
    return samples;
  }

 private:
  QString path_;
  QProcess parec_;
};

// |X(f)| for a component a cos(2 pi f m / rate + phi) of the block: a.
double AmplitudeAt(const std::vector<double>& x, std::size_t from, std::size_t count, double f) {
  std::complex<double> sum = 0;
  for (std::size_t m = 0; m < count; ++m) {
    sum += x[from + m] * std::polar(1.0, -2 * std::numbers::pi * f * static_cast<double>(m) / kRate);
  }
  return 2 * std::abs(sum) / static_cast<double>(count);
}

// What a block of 100 ms sounds like: 4800 samples, 22 whole periods of 220 Hz, so every
// harmonic lies on a bin of its own.
enum class Heard { Silence, Square, Edited, Other };
constexpr std::size_t kBlock = kRate / 10;

Heard Classify(const std::vector<double>& x, std::size_t from) {
  double a[8];
  for (const int k : {1, 3, 5, 7}) a[k] = AmplitudeAt(x, from, kBlock, 220.0 * k);
  double power = 0;
  for (std::size_t m = 0; m < kBlock; ++m) power += x[from + m] * x[from + m] / kBlock;
  if (power < 1e-6) return Heard::Silence;
  if (a[1] < 0.1) return Heard::Other;
  const auto near = [](double ratio, double expected) { return std::abs(ratio - expected) < 0.03; };
  // The square wave: 1, 1/3, 1/5, 1/7 of the fundamental.
  if (near(a[3] / a[1], 1.0 / 3) && near(a[5] / a[1], 1.0 / 5) && near(a[7] / a[1], 1.0 / 7)) return Heard::Square;
  // The edited one: the 3rd and 5th gone, the 7th still there.
  if (a[3] / a[1] < 0.01 && a[5] / a[1] < 0.01 && near(a[7] / a[1], 1.0 / 7)) return Heard::Edited;
  return Heard::Other;
}

// The lesson's square wave alone, +1 then -1 over 256 samples: odd harmonics in 1/k.
TSampleArray SquareSpectrum() {
  TSampleArray spectrum;
  GenerateWaveform(testing_support::SquareControls(), 256, spectrum);
  RealFFT(spectrum, 128, +1);
  return spectrum;
}

// What each 100 ms of the recording sounded like, in order, checked to be the square wave, then
// the edited tone, then silence, with at most a block or two between them where one fades
// into the next.
std::vector<Heard> HeardSquareThenEdited(const std::vector<double>& recorded) {
  // What each 100 ms sounded like, in order: the square wave, then the edited tone, then
  // silence, with at most a block or two between them where one fades into the next.
  std::vector<Heard> heard;
  for (std::size_t from = 0; from + kBlock <= recorded.size(); from += kBlock)
    heard.push_back(Classify(recorded, from));
  EXPECT_FALSE(heard.empty()) << "nothing was recorded";
  if (heard.empty()) return heard;
  const auto first = [&](Heard kind) { return std::find(heard.begin(), heard.end(), kind) - heard.begin(); };
  const auto last = [&](Heard kind) {
    return std::find(heard.rbegin(), heard.rend(), kind).base() - heard.begin() - 1;
  };
  const auto count = [&](Heard kind) { return std::count(heard.begin(), heard.end(), kind); };
  std::string sequence;
  for (const Heard h : heard) sequence += "_SEo"[static_cast<int>(h)];
  SCOPED_TRACE("heard, 100 ms a letter (S square, E edited, _ silence, o other): " + sequence);
  EXPECT_GE(count(Heard::Square), 8);
  EXPECT_GE(count(Heard::Edited), 10);
  EXPECT_LT(last(Heard::Square), first(Heard::Edited));
  EXPECT_EQ(heard.back(), Heard::Silence);
  EXPECT_LE(count(Heard::Other), 4);

  return heard;
}

TEST(Playback, TheSquareWaveSoundsAt220HzAndLosesTheHarmonicsRemovedFromIt) {
  SoundPlayer player;
  ASSERT_TRUE(player.Available()) << player.UnavailableReason().toStdString();
  QSignalSpy playing(&player, &SoundPlayer::playingChanged);
  QTemporaryDir dir;
  Recorder recorder(dir.filePath(QStringLiteral("monitor.raw")));
  ASSERT_TRUE(recorder.Recording()) << "parec does not record the sink's monitor";

  const TSampleArray square = SquareSpectrum();
  ASSERT_TRUE(player.Play(square));
  EXPECT_EQ(player.Rate(), kRate);
  // An idle null sink has rendered up to 2 s of silence ahead, which a new stream waits out;
  // a sound card in use does not. Counted in, the square wave sounds for a second or more.
  QTest::qWait(3000);
  TSampleArray edited = square;
  SetHarmonic(edited, 3, 0, 0);
  SetHarmonic(edited, 5, 0, 0);
  player.Update(edited);
  QTest::qWait(1500);
  player.Stop();
  QTest::qWait(600);
  const std::vector<double> recorded = recorder.Stop();
  ASSERT_EQ(playing.size(), 2);
  EXPECT_EQ(playing[0][0].toBool(), true);
  EXPECT_EQ(playing[1][0].toBool(), false);

  const std::vector<Heard> heard = HeardSquareThenEdited(recorded);
  ASSERT_FALSE(HasFatalFailure());

  // The fundamental's frequency, from the square wave's longest stretch: the peak of the
  // amplitude around 220 Hz, searched to 0.25 Hz over 0.5 s.
  const auto from =
      static_cast<std::size_t>(std::find(heard.begin(), heard.end(), Heard::Square) - heard.begin() + 1) * kBlock;
  double best = 0, bestAmplitude = 0;
  for (double f = 200; f <= 240; f += 0.25) {
    const double amplitude = AmplitudeAt(recorded, from, kRate / 2, f);
    if (amplitude > bestAmplitude) {
      best = f;
      bestAmplitude = amplitude;
    }
  }
  EXPECT_NEAR(best, 220, 0.5);
}

// The same lesson in the real window: play from the menu, remove the 3rd and 5th harmonics by
// clicks on the chart's baseline while the tone plays, stop from the menu.
TEST(Playback, TheWindowPlaysItsSignalAndIsHeardChangingWithEveryClick) {
  SetErrorPresenter([](const QString& caption, const QString& text) {
    ADD_FAILURE() << caption.toStdString() << ": " << text.toStdString();
  });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.ActionOdtwarzaj->isEnabled()) << window.SoundProblem->text().toStdString();
  TF_FFT& form = *window.Form;
  QTest::mouseClick(form.Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form.RBp, Qt::LeftButton);
  form.SB_T->setValue(100);
  QTest::mouseClick(form.Kl_plus, Qt::LeftButton);
  QTemporaryDir dir;
  Recorder recorder(dir.filePath(QStringLiteral("monitor.raw")));
  ASSERT_TRUE(recorder.Recording()) << "parec does not record the sink's monitor";

  window.ActionOdtwarzaj->trigger();
  EXPECT_TRUE(window.Sound->Playing());
  EXPECT_TRUE(window.ActionOdtwarzaj->isChecked());
  QTest::qWait(3000);
  const ChartGeometry g = LayOutBands(form.Ramka->width(), form.Ramka->height()).Chart(128);
  for (const int h : {3, 5}) {
    QTest::mouseClick(form.Ramka, Qt::LeftButton, {}, QPoint(BarLeftOf(g, h + 1).value(), g.ChartBase.value()));
  }
  QTest::qWait(1500);
  window.ActionOdtwarzaj->trigger();
  EXPECT_FALSE(window.ActionOdtwarzaj->isChecked());
  QTest::qWait(600);
  HeardSquareThenEdited(recorder.Stop());
  SetErrorPresenter(nullptr);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // The server starts before the first test touches Qt Multimedia, which reads PULSE_SERVER
  // once; when it cannot start, every test fails with the reason.
  fourier::server = new fourier::testing_support::PulseServer;
  testing::AddGlobalTestEnvironment(fourier::server);
  return RUN_ALL_TESTS();
}
