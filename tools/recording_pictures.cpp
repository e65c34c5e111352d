// Saves pictures of a recording opened in the window, into the directory given:
//   span_dialog.png  the span dialog over a sung-like tone (196 Hz, twelve harmonics in the
//                    shape of the vowel "a"), its span fitted to four periods
//   recording.png    the main window with that span as the signal and its spectrum
// The tone is written as a WAV file by libsndfile, then opened as a user opens a file.
// Run offscreen: QT_QPA_PLATFORM=offscreen recording_pictures docs

#include <sndfile.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/main_window.hpp"
#include "app/span_dialog.hpp"

namespace {

// Two seconds of a steady tone: harmonics k of 196 Hz
// with amplitudes that rise to the formants near 700 and 1200 Hz.
bool WriteVowel(const QString& path) {
  constexpr int kRate = 44100;
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
  if (sound == nullptr) return false;
  std::vector<double> samples(2 * kRate);
  for (std::size_t j = 0; j < samples.size(); ++j) {
    const double t = static_cast<double>(j) / kRate;
    double x = 0;
    for (int k = 1; k <= 12; ++k) {
      const double f = 196.0 * k;
      const double formants = std::exp(-std::pow((f - 700) / 250, 2)) + 0.6 * std::exp(-std::pow((f - 1200) / 300, 2));
      x += (0.15 / k + 0.5 * formants) * std::sin(2 * std::numbers::pi * f * t + 0.7 * k);
    }
    samples[j] = 0.4 * x;
  }
  const bool written = sf_writef_double(sound, samples.data(), static_cast<sf_count_t>(samples.size())) ==
                       static_cast<sf_count_t>(samples.size());
  return sf_close(sound) == 0 && written;
}

void Save(QWidget& widget, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!widget.grab().save(path)) qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (!dir.exists() && !QDir().mkpath(dir.path())) qFatal("cannot create %s", qPrintable(dir.path()));
  QTemporaryDir scratch;
  const QString wav = scratch.filePath(QStringLiteral("samogloska-a.wav"));
  if (!WriteVowel(wav)) qFatal("cannot write %s", qPrintable(wav));

  fourier::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window did not show");
  QApplication::processEvents();

  QTimer::singleShot(100, [&dir] {
    auto* dialog = qobject_cast<fourier::SpanDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) qFatal("the span dialog did not open");
    dialog->resize(620, dialog->sizeHint().height());
    dialog->SetSpan(30000, 900);  // 4.0 periods and a bit
    dialog->FitToPeriods();
    Save(*dialog, dir, "span_dialog.png");
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
  });
  if (!window.OpenPath(wav)) qFatal("the recording did not open");
  Save(window, dir, "recording.png");
  return 0;
}
