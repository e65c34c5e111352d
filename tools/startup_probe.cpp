// How long a window takes from the start of its process to its first painted frame, and the
// peak resident memory (VmHWM) the process has reached by then:
//   startup_probe fourier   the lesson's window alone (TF_FFT)
//   startup_probe main      the real main window (menus, status bar, docks, sound and files),
//                           started as the program's main starts it; it loads the media module
//                           (found beside the probe, as beside the program) after the frame
//   startup_probe label     a bare Qt window of the lesson's size showing one QLabel
// prints one line, "<kind> first_frame_ms <ms> vmhwm_kb <kB>", and exits 0.
//
// The probe is its own launcher: it reads the clock, starts itself again as the window's
// process (--window <kind>), and that process, at its first frame, sends back the clock and its
// VmHWM through a pipe and ends. The first frame is the first paint of the paint box that
// shows a picture (of the label, for the bare window), an event filter sees it coming, and the
// time is read once the event loop is back, when the frame has been painted and flushed.
// Nothing in the program is changed for it. Run offscreen: QT_QPA_PLATFORM=offscreen.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// Built twice: with the program's library, and (FOURIER_PROBE_LABEL_ONLY) with Qt Widgets
// alone, so that the label's process loads only what a bare Qt window needs.
#ifndef FOURIER_PROBE_LABEL_ONLY
#include "app/app_identity.hpp"
#include "app/display_guard.hpp"
#include "app/language.hpp"
#include "app/main_window.hpp"
#include "app/process_setup.hpp"
#include "app/tf_fft.hpp"
#include "app/user_settings.hpp"
#endif

extern char** environ;

namespace {

int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The process's peak resident memory in kB, from /proc/self/status.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Sees the first paint of the widget that makes the frame, `ready` telling whether this paint
// shows it; then, back in the event loop, writes "<clock ns> <VmHWM kB>" to `fd` and ends the
// process.
class FirstFrame : public QObject {
 public:
  FirstFrame(int fd, std::function<bool()> ready) : fd_(fd), ready_(std::move(ready)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && ready_()) {
      seen_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            const int64_t painted = MonotonicNanoseconds();
            char line[64];
            const int length =
                std::snprintf(line, sizeof line, "%lld %ld\n", static_cast<long long>(painted), PeakResidentKb());
            if (write(fd_, line, static_cast<std::size_t>(length)) != length) std::_Exit(2);
            std::_Exit(0);  // the frame is what is measured, not the teardown
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int fd_;
  std::function<bool()> ready_;
  bool seen_ = false;
};

// The window's process. Reports on fd.
int Window(const std::string& kind, int fd, int argc, char** argv) {
#ifndef FOURIER_PROBE_LABEL_ONLY
  if (kind == "main") {
    // As src/app/main.cpp starts the program, without a command line to read.
    fourier::SetUpProcess();
    fourier::SetApplicationIdentity();
    auto guard = std::make_unique<fourier::DisplayGuard>();
    QApplication application(argc, argv);
    guard->RequireScreen();
    guard.reset();
    fourier::SetLanguage(fourier::StartLanguage(QString(), fourier::StoredLanguage(), QLocale::system()));
    QApplication::setWindowIcon(fourier::ApplicationIcon());
    fourier::MainWindow window;
    FirstFrame first(fd, [&window] { return !window.Form->Ramka->Shown().isNull(); });
    window.Form->Ramka->installEventFilter(&first);
    window.Restore();
    window.show();
    return application.exec();
  }
  if (kind == "fourier") {
    // As the program's main started the lesson's window before it had a main window.
    auto guard = std::make_unique<fourier::DisplayGuard>();
    QApplication application(argc, argv);
    guard.reset();
    fourier::TF_FFT F_FFT;
    FirstFrame first(fd, [&F_FFT] { return !F_FFT.Ramka->Shown().isNull(); });
    F_FFT.Ramka->installEventFilter(&first);
    F_FFT.show();
    return application.exec();
  }
#else
  (void)kind;  // the label alone
#endif
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Transformacja Fouriera"));
  window.resize(634, 496);
  QLabel label(QStringLiteral("Transformacja Fouriera"), &window);
  label.move(8, 8);
  FirstFrame first(fd, [] { return true; });
  label.installEventFilter(&first);
  window.show();
  return application.exec();
}

// Starts the window's process and waits for its report.
int Launch(const std::string& kind, const char* self) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const std::string fd = std::to_string(pipeFds[1]);
  const char* childArgv[] = {self, "--window", kind.c_str(), fd.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

  const int64_t start = MonotonicNanoseconds();
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char* const*>(childArgv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "startup_probe: cannot start the window: %s\n", std::strerror(spawned));
    return 1;
  }
  char report[128] = {};
  std::size_t got = 0;
  for (ssize_t n; got < sizeof report - 1 && (n = read(pipeFds[0], report + got, sizeof report - 1 - got)) > 0;) {
    got += static_cast<std::size_t>(n);
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long painted = 0;
  long peak = 0;
  if (std::sscanf(report, "%lld %ld", &painted, &peak) != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup_probe: the %s window reported no frame\n", kind.c_str());
    return 1;
  }
  std::printf("%s first_frame_ms %.3f vmhwm_kb %ld\n", kind.c_str(), static_cast<double>(painted - start) / 1e6, peak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--window") == 0) {
    int qtArgc = 1;  // Qt sees the program's name alone
    return Window(argv[2], std::atoi(argv[3]), qtArgc, argv);
  }
#ifdef FOURIER_PROBE_LABEL_ONLY
  const bool known = argc == 2 && std::strcmp(argv[1], "label") == 0;
#else
  const bool known = argc == 2 && (std::strcmp(argv[1], "fourier") == 0 || std::strcmp(argv[1], "main") == 0 ||
                                   std::strcmp(argv[1], "label") == 0);
#endif
  if (known) return Launch(argv[1], argv[0]);
  std::fprintf(stderr, "usage: startup_probe fourier|main|label\n");
  return 2;
}
