// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/app_identity.hpp"
#include "app/command_line.hpp"
#include "app/display_guard.hpp"
#include "app/first_frame.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/process_setup.hpp"
#include "app/user_settings.hpp"

int main(int argc, char* argv[]) {
  fourier::SetUpProcess();
  fourier::SetApplicationIdentity();
  // --help, --version and the mistakes are answered before the display is opened, so they work
  // without one.
  // --help speaks the language the window would: --lang's, the one chosen last, the desktop's.
  const QString helpLanguage = fourier::StartLanguage(QString(), fourier::StoredLanguage(), QLocale::system());
  const fourier::CommandLine early =
      fourier::ParseCommandLine(fourier::ArgumentsOf(argc, argv), fourier::QtOptions::Present, helpLanguage);
  if (early.exitCode) return fourier::Finish(early);

  auto guard = std::make_unique<fourier::DisplayGuard>();
  QApplication application(argc, argv);
  guard->RequireScreen();
  guard.reset();
  // Qt has taken its own options out: whatever is left must be ours.
  const fourier::CommandLine command =
      fourier::ParseCommandLine(QCoreApplication::arguments(), fourier::QtOptions::TakenOut, helpLanguage);
  if (command.exitCode) return fourier::Finish(command);
  fourier::SetLanguage(fourier::StartLanguage(command.language, fourier::StoredLanguage(), QLocale::system()));
  QApplication::setWindowIcon(fourier::ApplicationIcon());

  fourier::MainWindow window;  // the one window, for as long as the program runs
  window.Restore();
  window.KeepLessonSafe(fourier::LessonRecovery::DefaultFolder());
  window.show();
  // Once the window is up, so that a recording's span dialog, a refusal or the offer of a lesson
  // kept from a crash opens over it. A file named on the command line is what the user asked
  // for now: the kept lesson waits for the next plain start.
  if (!command.file.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, file = command.file] { window.OpenPath(file); });
  } else {
    // After the window's first frame: a box shown before it stayed black under a window manager.
    fourier::AfterFirstFrame(window.Form->Ramka, [&window] { window.OfferRecovery(); });
  }
  return application.exec();
}
