// The real window (offscreen) hammered as a whole class would: thousands of presses of the
// buttons, ten thousand resizes with the memory they leave measured, a scroll-bar drag through
// a hundred thousand positions. FOURIER_EXTREME_SCALE scales every count (1 gives the full
// run of `make soak`; `make test` runs a tenth).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/error_box.hpp"
#include "app/tf_fft.hpp"
#include "state/state_printers.hpp"

namespace fourier {
namespace {

int Scaled(int count) {
  const char* text = std::getenv("FOURIER_EXTREME_SCALE");
  const double scale = text != nullptr && *text != '\0' ? std::atof(text) : 1.0;
  return std::max(1, static_cast<int>(std::lround(count * scale)));
}

// The resident and the peak resident memory of this process, in KiB (Linux).
struct Memory {
  long resident = 0;
  long peak = 0;
};
Memory MemoryNow() {
  QFile status(QStringLiteral("/proc/self/status"));
  Memory m;
  if (!status.open(QIODevice::ReadOnly)) return m;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) m.resident = line.mid(6).trimmed().split(' ').first().toLong();
    if (line.startsWith("VmHWM:")) m.peak = line.mid(6).trimmed().split(' ').first().toLong();
  }
  return m;
}

bool Finite(const TSampleArray& a) {
  for (int i = 1; i <= 256; ++i) {
    if (!std::isfinite(a[i])) return false;
  }
  return true;
}

class ExtremeUseTest : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
    window = std::make_unique<TF_FFT>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();
  }
  void TearDown() override {
    window.reset();
    SetErrorPresenter(nullptr);
  }
  static void Settle() {
    for (int n = 0; n < 3; ++n) QApplication::processEvents();
  }
  const FormState& State() const { return window->State(); }

  std::unique_ptr<TF_FFT> window;
  std::vector<QString> errors;
};

TEST_F(ExtremeUseTest, ThousandsOfNoiseAndSinePressesKeepTheSignalFinite) {
  const int presses = Scaled(3000);
  for (int n = 0; n < presses; ++n) {
    QTest::mouseClick(n % 2 == 0 ? window->Kl_szum : window->Kl_plus, Qt::LeftButton);
    if (n % 50 == 0) Settle();
  }
  Settle();
  ASSERT_TRUE(errors.empty()) << qPrintable(errors.front());
  ASSERT_TRUE(Finite(State().Signal));
  ASSERT_TRUE(Finite(State().Spectrum));
  EXPECT_EQ(State().Mode, ModeIdle);

  // The starting noise and every "Dodaj &szum" add 1.5 to the mean, give or take 0.03 (three
  // uniform draws over 256 samples); every "&Dodaj sin" adds the mean of the sine of period 67.
  const int noises = (presses + 1) / 2;
  const int sines = presses / 2;
  double sineMean = 0;
  for (int i = 1; i <= 256; ++i) sineMean += std::sin(i * 2 * M_PI / 67) / 256;
  double mean = 0;
  for (int i = 1; i <= 256; ++i) mean += State().Signal[i] / 256;
  EXPECT_NEAR(mean, 1.5 * (noises + 1) + sineMean * sines, 6 * 0.032 * std::sqrt(noises + 1.0));
}

TEST_F(ExtremeUseTest, TenThousandResizesLeaveTheMemoryFlat) {
  const int resizes = Scaled(10000);
  // A cycle of sizes, from below the panel's width to 1920 x 1200, each grown by a few pixels
  // in turn: the whole pattern repeats every 280 resizes.
  const QSize sizes[] = {{634, 496}, {1920, 1200}, {120, 15},  {800, 600},
                         {1, 1},     {1280, 1024}, {300, 900}, {1000, 300}};
  const int cycle = static_cast<int>(std::size(sizes));
  const auto resize = [&](int n) {
    window->resize(sizes[n % cycle] + QSize(n % 7, n % 5));
    Settle();
  };
  // The allocator settles in the first rounds (large blocks move from mmap to the heap once
  // freed); after two whole patterns the peak must not grow.
  constexpr int kWarmUp = 2 * 280;
  for (int n = 0; n < kWarmUp; ++n) resize(n);
  const Memory warm = MemoryNow();
  for (int n = 0; n < resizes; ++n) resize(kWarmUp + n);
  const Memory after = MemoryNow();
  std::printf("resizes: %d after %d to warm up; resident %ld KiB, then %ld KiB; peak %ld KiB, then %ld KiB\n", resizes,
              kWarmUp, warm.resident, after.resident, warm.peak, after.peak);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(State().Mode, ModeIdle);
#ifndef __SANITIZE_ADDRESS__  // AddressSanitizer holds freed blocks back in quarantine
  EXPECT_LE(after.peak - warm.peak, 1024) << "peak memory grew";
  EXPECT_LE(after.resident - warm.resident, 1024) << "resident memory grew";
#endif
}

TEST_F(ExtremeUseTest, AScrollBarDragThroughAHundredThousandPositionsReplotsEachOne) {
  const int positions = Scaled(100000);
  const TSampleArray signal = State().Signal;
  const int passes = window->RequestsCarriedOut();
  QScrollBar* bar = window->SB_T;
  bar->setSliderDown(true);
  int moves = 0;
  for (int n = 0; moves < positions; ++n) {
    // Down to 100 and up to 0, and again: every step is a new position.
    const int p = (n / 100) % 2 == 0 ? n % 100 + 1 : 99 - n % 100;
    if (p == bar->value()) continue;
    bar->setSliderPosition(p);
    ++moves;
    if (moves % 500 == 0) Settle();
  }
  bar->setSliderDown(false);
  Settle();
  EXPECT_EQ(window->RequestsCarriedOut(), passes + positions);  // one replot per position
  EXPECT_EQ(State().Signal, signal);                            // and nothing else
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
