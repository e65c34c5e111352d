// A second from the microphone, for real: the test starts its own PulseAudio server with a null
// sink, and makes what the sink plays the default input. The window plays its square
// wave into the sink and records it back through Dźwięk → Nagraj and Qt Multimedia; the span
// dialog fits the recording to whole periods, and the opened signal's spectrum holds the square
// wave's odd harmonics. Without any server, the action is disabled and says why.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/error_box.hpp"
#include "app/main_window.hpp"
#include "app/pulse_server.hpp"
#include "app/span_dialog.hpp"
#include "dsp/harmonics.hpp"

namespace fourier {
namespace {

testing_support::PulseServer* server = nullptr;

double Amplitude(const Document& document, int h) { return HarmonicAmplitude(document.Spectrum, h) / 128; }

TEST(Microphone, RecordsASecondOfWhatThePlayerPlaysAndOpensItsSpan) {
  // A source of the sink's monitor that is not itself a monitor (which Qt does not list as an
  // input), made the default input.
  ASSERT_TRUE(server->Pactl({"load-module", "module-remap-source", "master=" + server->kSink + ".monitor",
                             "source_name=fourier_microphone"}));
  ASSERT_TRUE(server->Pactl({"set-default-source", "fourier_microphone"}));
  std::vector<QString> errors;
  SetErrorPresenter([&errors](const QString&, const QString& text) { errors.push_back(text); });
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.Mic->Available()) << window.Mic->UnavailableReason().toStdString();
  ASSERT_TRUE(window.ActionNagraj->isEnabled());

  // The square wave of period 256 on the constant "&Zeruj" leaves, played at 220 Hz.
  TF_FFT& form = *window.Form;
  QTest::mouseClick(form.Kl_zero, Qt::LeftButton);
  QTest::mouseClick(form.RBp, Qt::LeftButton);
  form.SB_T->setValue(100);
  QTest::mouseClick(form.Kl_plus, Qt::LeftButton);
  window.ActionOdtwarzaj->trigger();
  ASSERT_TRUE(window.Sound->Playing());
  QTest::qWait(300);

  int periods = 0;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<SpanDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    driver.stop();
    window.Sound->Stop();
    // About four periods from the middle of the second, fitted to whole ones.
    dialog->SetSpan(20000, 900);
    EXPECT_TRUE(dialog->FitToPeriods()) << dialog->FitNote->text().toStdString();
    periods = static_cast<int>(std::lround(dialog->SpanLength() * 220.0 / 48000));
    dialog->Buttons->button(QDialogButtonBox::Ok)->click();
  });
  driver.start();
  QSignalSpy recorded(window.Mic, &Microphone::recorded);
  window.ActionNagraj->trigger();
  EXPECT_FALSE(window.ActionNagraj->isEnabled());  // one recording at a time
  ASSERT_TRUE(recorded.wait(10000));
  QTest::qWait(200);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  ASSERT_GT(periods, 0);
  const Document& document = form.State();
  // The square wave's harmonics 1, 3, 5 in the bars of the span's periods, falling as 1/k;
  // its even ones absent.
  const double fundamental = Amplitude(document, periods);
  EXPECT_GT(fundamental, 0.1);
  EXPECT_NEAR(Amplitude(document, 3 * periods) / fundamental, 1.0 / 3, 0.03);
  EXPECT_NEAR(Amplitude(document, 5 * periods) / fundamental, 1.0 / 5, 0.03);
  EXPECT_LT(Amplitude(document, 2 * periods) / fundamental, 0.02);
  EXPECT_TRUE(window.ActionNagraj->isEnabled());
  SetErrorPresenter(nullptr);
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
