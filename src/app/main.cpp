// Fourier: a window that teaches the discrete Fourier transform.

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/app_identity.hpp"
#include "app/command_line.hpp"
#include "app/display_guard.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/process_setup.hpp"

int main(int argc, char* argv[]) {
  fourier::SetUpProcess();
  fourier::SetApplicationIdentity();
  // --help, --version and the mistakes are answered before the display is opened, so they work
  // without one.
  const fourier::CommandLine early =
      fourier::ParseCommandLine(fourier::ArgumentsOf(argc, argv), fourier::QtOptions::Present);
  if (early.exitCode) return fourier::Finish(early);

  auto guard = std::make_unique<fourier::DisplayGuard>();
  QApplication application(argc, argv);
  guard->RequireScreen();
  guard.reset();
  // Qt has taken its own options out: whatever is left must be ours.
  const fourier::CommandLine command =
      fourier::ParseCommandLine(QCoreApplication::arguments(), fourier::QtOptions::TakenOut);
  if (command.exitCode) return fourier::Finish(command);
  fourier::SetLanguage(command.language);  // "pl", the default, keeps the texts as written
  QApplication::setWindowIcon(fourier::ApplicationIcon());

  fourier::MainWindow window;  // the one window, for as long as the program runs
  window.show();
  // Once the window is up, so that a recording's span dialog or a refusal opens over it.
  if (!command.file.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, file = command.file] { window.OpenPath(file); });
  }
  return application.exec();
}
