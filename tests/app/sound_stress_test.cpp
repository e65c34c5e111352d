// Thousands of plays, stops, changes and recordings on a sound server of the test's own, with
// the event loop now and then too busy to feed the tone (the sound underruns, as it does on a
// loaded machine), players and microphones thrown away at any moment, and the server killed
// and started again half-way. Qt 6.4's PulseAudio sink calls back into itself from PulseAudio's
// thread after an underrun; a sink deleted too early was used after its free there. Nothing
// may crash, under AddressSanitizer or ThreadSanitizer, and the sound must play at the end.
//
// FOURIER_SOUND_CYCLES sets the number of cycles (300 by default; make soak runs 10,000) and
// FOURIER_SOUND_SEED the stream's seed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "app/microphone.hpp"
#include "app/monitor_recorder.hpp"
#include "app/pulse_server.hpp"
#include "app/sound_player.hpp"

namespace fourier {
namespace {

using testing_support::SquareSpectrum;

testing_support::PulseServer* server = nullptr;

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const QByteArray text = qgetenv(name);
  return text.isEmpty() ? fallback : text.toULongLong();
}

// The event loop for `ms` milliseconds: the player feeds its sink meanwhile.
void RunLoop(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The event loop held up for `us` microseconds: nothing is fed, and the sink's 25 ms run out.
void Starve(int us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

// A hold-up from 20 to 45 ms, to the microsecond: its end falls anywhere about the underrun,
// also within the fraction of a millisecond in which the server's answer is on its way.
template <class Uniform>
int StallUs(Uniform& uniform) {
  return uniform(20000, 45000);
}

// A spectrum of the square wave with one harmonic scaled: another tone.
TSampleArray Changed(int harmonic, double factor) {
  TSampleArray spectrum = SquareSpectrum();
  spectrum[2 * harmonic + 1] *= factor;
  spectrum[2 * harmonic + 2] *= factor;
  return spectrum;
}

// The sink's monitor as the server's default input (Qt lists no monitor as an input).
void MakeInput() {
  ASSERT_TRUE(server->Pactl({"load-module", "module-remap-source", "master=" + server->kSink + ".monitor",
                             "source_name=fourier_microphone"}));
  ASSERT_TRUE(server->Pactl({"set-default-source", "fourier_microphone"}));
}

TEST(SoundStress, PlayStopChangeAndRecordThroughAServerKilledAndRestarted) {
  MakeInput();
  const uint64_t cycles = EnvNumber("FOURIER_SOUND_CYCLES", 300);
  std::mt19937_64 random(EnvNumber("FOURIER_SOUND_SEED", 20261218));
  const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

  auto player = std::make_unique<SoundPlayer>();
  ASSERT_TRUE(player->Available()) << player->UnavailableReason().toStdString();
  auto microphone = std::make_unique<Microphone>();
  ASSERT_TRUE(microphone->Available()) << microphone->UnavailableReason().toStdString();

  uint64_t played = 0, thrownAway = 0, recordings = 0, underruns = 0, unavailable = 0;
  const uint64_t restartAt = cycles / 2;
  for (uint64_t cycle = 0; cycle < cycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    if (cycle == restartAt) {
      // Back within Qt's one attempt to reach a lost server (3 s): the sound comes back.
      server->Kill();
      server->Restart();
      MakeInput();
    }
    if (!player->Play(Changed(uniform(1, 20), uniform(0, 4) * 0.5))) {
      // Only while the server is away or Qt has not reached it again: refused, and says why.
      ASSERT_GE(cycle, restartAt);
      ++unavailable;
      EXPECT_FALSE(player->Available());
      EXPECT_FALSE(player->UnavailableReason().isEmpty());
      RunLoop(50);
      continue;
    }
    ++played;
    EXPECT_TRUE(player->Playing());
    RunLoop(uniform(0, 40));
    for (int changes = uniform(0, 3); changes > 0; --changes) {
      player->Update(Changed(uniform(1, 40), uniform(0, 4) * 0.5));
      RunLoop(uniform(0, 10));
    }
    if (uniform(0, 1) == 0) {
      Starve(StallUs(uniform));
      ++underruns;
    }
    switch (uniform(0, 5)) {
      case 0:
      case 1:
        // Thrown away at once, right after an underrun as often as not: a window closed.
        player.reset();
        ++thrownAway;
        player = std::make_unique<SoundPlayer>();
        break;
      case 2:
        // Stopped, then the loop held up while the silence after the fade is fed: the device
        // closes at the first feed after the underrun, as the reply to the underrun's drain
        // may be on its way.
        player->Stop();
        EXPECT_FALSE(player->Playing());
        RunLoop(uniform(50, 110));
        Starve(StallUs(uniform));
        ++underruns;
        RunLoop(uniform(20, 120));
        break;
      default:
        player->Stop();
        EXPECT_FALSE(player->Playing());
        RunLoop(uniform(0, 10));
    }
    if (uniform(0, 9) == 0) {
      // A recording started, then kept or thrown away part of the way through.
      if (microphone->Available() && microphone->Start()) ++recordings;
      RunLoop(uniform(0, 60));
      if (uniform(0, 1) == 0) microphone = std::make_unique<Microphone>();
    }
  }
  player.reset();
  microphone.reset();
  RunLoop(200);

  // The sound is whole at the end: a new player plays, and stops.
  SoundPlayer last;
  ASSERT_TRUE(QTest::qWaitFor([&] { return last.Available(); }, 20000)) << last.UnavailableReason().toStdString();
  ASSERT_TRUE(last.Play(SquareSpectrum()));
  RunLoop(200);
  EXPECT_TRUE(last.Playing());
  last.Stop();
  RunLoop(200);
  EXPECT_FALSE(last.Playing());
  EXPECT_GT(played, cycles / 2);
  std::printf("sound stress: %llu cycles, %llu played, %llu underruns, %llu players thrown away, %llu recordings, "
              "%llu refused while the server was away\n",
              static_cast<unsigned long long>(cycles), static_cast<unsigned long long>(played),
              static_cast<unsigned long long>(underruns), static_cast<unsigned long long>(thrownAway),
              static_cast<unsigned long long>(recordings), static_cast<unsigned long long>(unavailable));
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  fourier::server = new fourier::testing_support::PulseServer;
  testing::AddGlobalTestEnvironment(fourier::server);
  return RUN_ALL_TESTS();
}
