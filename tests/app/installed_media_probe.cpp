// The package test's hands on an installed media module: loads the module from the folder it
// is given, exports the lesson's tone as WAV through it and plays the tone for half a second on
// the default output (the test's sound server). Prints what failed and exits 1, else exits 0.
//   installed_media_probe FOLDER OUT.wav

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "app/export_files.hpp"
#include "app/lesson_document.hpp"
#include "app/media_module.hpp"
#include "app/sound_player.hpp"
#include "dsp/tone.hpp"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: installed_media_probe FOLDER OUT.wav\n");
    return 2;
  }
  fourier::LookForMediaModuleIn({QString::fromLocal8Bit(argv[1])});
  if (fourier::MediaModule() == nullptr) {
    std::printf("no module: %s\n", qPrintable(fourier::LoadMediaModule().Reason()));
    return 1;
  }
  const fourier::Document document = fourier::testing_support::LessonDocument();
  if (const auto failure = fourier::ExportWav(QString::fromLocal8Bit(argv[2]), document)) {
    std::printf("%s\n", qPrintable(*failure));
    return 1;
  }
  fourier::SoundPlayer player;
  QSignalSpy playing(&player, &fourier::SoundPlayer::playingChanged);
  if (!player.Play(fourier::SignalSpectrum(document))) {
    std::printf("does not play: %s\n", qPrintable(player.UnavailableReason()));
    return 1;
  }
  QTest::qWait(500);
  const bool stillPlaying = player.Playing() && player.Rate() > 0;
  player.Stop();
  QTest::qWait(300);
  if (!stillPlaying || playing.size() != 2) {
    std::printf("the tone stopped by itself: %s\n", qPrintable(player.UnavailableReason()));
    return 1;
  }
  return 0;
}
