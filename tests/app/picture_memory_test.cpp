// The window on a machine short of memory: the process may map only a little more than it
// has, so a huge paint box's picture cannot be had. The request is refused once, in the
// user's words, the document stays, repaints do not bring the box back, and a size that fits
// draws again. Its own program, since the limit holds for the whole process; not under
// AddressSanitizer, which maps terabytes of shadow memory.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/error_box.hpp"
#include "app/main_window.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define FOURIER_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOURIER_UNDER_ASAN 1
#endif
#endif

namespace fourier {
namespace {

void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// The process's mapped memory now, in bytes (VmSize of /proc/self/status).
long long MappedBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return -1;
}

TEST(PictureMemory, AHugeBoxIsRefusedOnceAndASmallerOneDrawsAgain) {
#ifdef FOURIER_UNDER_ASAN
  GTEST_SKIP() << "an address-space limit and AddressSanitizer's shadow memory do not mix";
#endif
  std::vector<QString> errors;
  SetErrorPresenter([&](const QString&, const QString& text) { errors.push_back(text); });
  MainWindow main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Settle();
  main.Form->Kl_plus->click();
  Settle();
  const Document before = main.Form->State();
  ASSERT_TRUE(errors.empty());

  // Room for 150 MB more: a 9000 x 9000 picture needs over 300.
  const long long mapped = MappedBytes();
  ASSERT_GT(mapped, 0);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
  rlimit tight = old;
  tight.rlim_cur = static_cast<rlim_t>(mapped + 150LL * 1024 * 1024);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);

  main.resize(9000, 9000);
  Settle();
  for (int n = 0; n < 20; ++n) main.Form->Rysuj();  // repaints, as a desktop sends them
  main.Form->update();
  Settle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Za mało pamięci na obraz"))) << errors[0].toStdString();
  EXPECT_EQ(static_cast<const Document&>(main.Form->State()), before);
  EXPECT_EQ(main.Form->State().Mode, ModeIdle);

  // Each action asks once more, and is refused once.
  main.Form->Kl_szum->click();
  Settle();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(static_cast<const Document&>(main.Form->State()), before);

  main.resize(700, 560);
  Settle();
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &old), 0);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(main.Form->Ramka->Shown().width(), main.Form->Ramka->width());
  main.Form->Kl_plus->click();
  Settle();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_NE(static_cast<const Document&>(main.Form->State()), before);
  SetErrorPresenter(nullptr);
}

}  // namespace
}  // namespace fourier

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir nowhere;
  qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server"))).toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
