// Latency as the user meets it: the real program (fourier) on a virtual X display (Xvfb), input
// made by XTEST, and the time from the input event to the last damage report of the window
// (the DAMAGE extension: the server has drawn what the program sent), the last report being the
// one before 150 ms without any. Three actions: a press on bar 5 of the chart, the up arrow on
// the chart (the chosen harmonic 1 dB up; the keyboard brought to the chart by Tab, as a user
// does), and Ctrl+Z (undo). At the main window's first size and at 3840 x 2160 on a screen of
// that size.
// The yardstick: a bare Qt window of the same size in a process of its own, whose child, placed
// as the paint box, refills a picture of its size with QImage::fill on every press or key and
// repaints it, measured the same way. At 4K each action also has a bandwidth floor: the bytes
// the pass must write (the damaged area inside the paint box, 4 bytes a pixel) and the bytes
// the server copies (the whole damaged area) over the memcpy bandwidth measured in this run.
// Budgets: at 4K every median within 1.5x its floor; no action slower than the yardstick's.
//   bench_latency            runs all, prints the tables; exits 0 with a message when Xvfb
//                            cannot start
//   bench_latency --yardstick W H X Y BW BH   (the yardstick's own process)
// FOURIER_LATENCY_PROGRAM names another build of the program to time (an older commit's, for a
// before and after on one machine); by default the one built beside this benchmark.

#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "latency_windows.hpp"
#include "summary.hpp"
#include "window_harness.hpp"
#include "x_display.hpp"

extern char** environ;

namespace fourier::bench {
namespace {

using std::chrono::milliseconds;
constexpr int kRounds = 3;  // each subject started anew this often, alternating
constexpr int kCycles = 7;  // press, key and undo per round
constexpr double kBytesPerPixel = 4;

struct Sample {
  double seconds;
  long long area;
  long long areaInside;
};
// Per "<subject>/<action>/<size>".
std::map<std::string, std::vector<Sample>> samples;

// Bytes a second of memcpy over a 4K picture's worth (33 MB), three copies at a time; sampled
// before every round, so that a busy spell slows the floor as it slows the actions.
std::vector<double> copyRates;
void SampleBandwidth() {
  static std::vector<char> from(3840 * 2160 * 4, 1), to(from.size(), 0);
  for (int n = 0; n < 3; ++n) {
    from[static_cast<std::size_t>(n)] = static_cast<char>(n);
    const auto start = Clock::now();
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    copyRates.push_back(static_cast<double>(from.size()) / std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// Starts the program with its arguments on the display, with the settings of no last run.
pid_t Start(const std::vector<std::string>& arguments, const std::string& display, const std::string& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string e(*entry);
    if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("QT_QPA_PLATFORM=", 0) != 0 && e.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
        e.rfind("WAYLAND_DISPLAY=", 0) != 0) {
      environment.push_back(e);
    }
  }
  environment.push_back("DISPLAY=" + display);
  environment.push_back("QT_QPA_PLATFORM=xcb");
  environment.push_back("XDG_CONFIG_HOME=" + settings);
  std::vector<char*> env, argv;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<std::string> args = arguments;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
  return child;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

struct Screen {
  const char* name;
  int width, height;  // the screen's
  bool fill;          // the window made as large as the screen
};
constexpr Screen kScreens[] = {{"first", 1280, 1024, false}, {"3840x2160", 3840, 2160, true}};
// The actions timed: the left button at the pointer (keysym 0), or a key, with Control held.
struct Action {
  const char* name;
  unsigned long keysym;
  bool control;
};
constexpr Action kActions[] = {{"BarPress", 0, false}, {"ChartKey", XK_Up, false}, {"Undo", XK_z, true}};

std::string SampleName(const std::string& subject, const std::string& action, const Screen& screen) {
  return subject + "/" + action + "/" + screen.name;
}

// One round of one subject, already watched, focused and settled: kCycles of the three actions.
// False, with `problem` set, when an action drew nothing.
bool Round(XClient& x, const std::string& subject, const Screen& screen, const Rect& box, std::string& problem) {
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    for (const Action& action : kActions) {
      if (action.control) {
        x.Key(XK_Control_L, true);
        x.Settle(milliseconds(50));
      }
      const auto start = Clock::now();
      action.keysym == 0 ? x.Button(true) : x.Key(action.keysym, true);
      const Damage damage = x.Collect(start, box, milliseconds(150), std::chrono::seconds(3));
      action.keysym == 0 ? x.Button(false) : x.Key(action.keysym, false);
      if (action.control) x.Key(XK_Control_L, false);
      x.Settle(milliseconds(100));  // what the release drew, untimed
      if (damage.seconds < 0) {
        problem = subject + ": nothing was drawn after " + action.name;
        return false;
      }
      samples[SampleName(subject, action.name, screen)].push_back({damage.seconds, damage.area, damage.areaInside});
    }
  }
  return true;
}

std::string Program() {
  const char* other = std::getenv("FOURIER_LATENCY_PROGRAM");
  return other != nullptr && *other != '\0' ? other : FOURIER_PROGRAM;
}

// Every round of both subjects on one screen; false with `problem` on a failure.
bool Measure(const Screen& screen, const std::string& self, std::string& problem) {
  VirtualDisplay display(screen.width, screen.height, 87);
  if (display.Name().empty()) {
    problem = "skipped: " + display.Problem();
    return true;
  }
  std::optional<XClient> x = XClient::Open(display.Name(), problem);
  if (!x) return false;
  QTemporaryDir settings;
  QSize size;
  MainLayout layout;
  for (int round = 0; round < kRounds * 2; ++round) {
    const bool program = (round % 2 == 0) != (round / 2 % 2 == 1);  // F Y, Y F, F Y
    const std::string subject = program ? "fourier" : "yardstick";
    std::vector<std::string> command{Program()};
    if (!program) {
      command = {self,
                 "--yardstick",
                 std::to_string(size.width()),
                 std::to_string(size.height()),
                 std::to_string(layout.box.x()),
                 std::to_string(layout.box.y()),
                 std::to_string(layout.box.width()),
                 std::to_string(layout.box.height())};
    }
    SampleBandwidth();
    const pid_t child = Start(command, display.Name(), settings.path().toStdString());
    if (child <= 0 || !x->Watch(child, std::chrono::seconds(20))) {
      if (child > 0) Stop(child);
      problem = subject + ": no window appeared";
      return false;
    }
    x->FirstDrawing();
    if (program && screen.fill && !x->Resize(screen.width, screen.height)) {
      Stop(child);
      problem = "fourier: the window did not take the screen's size";
      return false;
    }
    x->Focus();
    x->Settle(milliseconds(300));
    const Rect at = x->Geometry();
    if (size.isEmpty()) {
      size = QSize(at.width, at.height);
      layout = LayOutMainWindow(size);
      if (layout.box.isNull() || layout.tabsToChart < 0) {
        Stop(child);
        problem = "the main window cannot be laid out at the program's size";
        return false;
      }
      std::printf("%s: the window %dx%d, its paint box %dx%d at (%d, %d), %d Tab presses to the chart\n", screen.name,
                  size.width(), size.height(), layout.box.width(), layout.box.height(), layout.box.x(), layout.box.y(),
                  layout.tabsToChart);
    }
    const Rect box{layout.box.x(), layout.box.y(), layout.box.width(), layout.box.height()};
    const QPoint press = layout.box.topLeft() + BarPress(layout.box.width(), layout.box.height());
    x->MovePointer(at.x + press.x(), at.y + press.y());
    x->Settle();
    if (program) {  // the keyboard to the chart, and its first harmonic chosen
      for (int tab = 0; tab < layout.tabsToChart; ++tab) {
        x->Key(XK_Tab, true);
        x->Key(XK_Tab, false);
      }
      x->Key(XK_Home, true);
      x->Key(XK_Home, false);
      x->Settle();
    }
    const bool ok = Round(*x, subject, screen, box, problem);
    Stop(child);
    if (!ok) return false;
  }
  return true;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

template <typename Value>
double MedianBy(const std::vector<Sample>& all, Value value) {
  std::vector<double> values;
  for (const Sample& s : all) values.push_back(value(s));
  return MedianOf(values);
}

void PrintLatencies(double bandwidth) {
  std::vector<std::vector<std::string>> rows;
  for (const Screen& screen : kScreens) {
    for (const Action& action : kActions) {
      const std::vector<Sample>& yard = samples[SampleName("yardstick", action.name, screen)];
      for (const char* subject : {"fourier", "yardstick"}) {
        const std::string figure = SampleName(subject, action.name, screen);
        const std::vector<Sample>& all = samples[figure];
        if (all.empty()) {
          rows.push_back({figure, "not run"});
          continue;
        }
        const double median = MedianBy(all, [](const Sample& s) { return s.seconds; });
        const double most =
            std::max_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; })->seconds;
        const double damaged = MedianBy(all, [](const Sample& s) { return static_cast<double>(s.area); });
        const double floor = MedianBy(all, [bandwidth](const Sample& s) {
          return static_cast<double>(s.areaInside + s.area) * kBytesPerPixel / bandwidth;
        });
        const bool program = std::strcmp(subject, "fourier") == 0;
        const double yardMedian = yard.empty() ? 0 : MedianBy(yard, [](const Sample& s) { return s.seconds; });
        std::string budget = "-", met = "-", versus = "", ratio = "";
        if (program && !yard.empty()) {
          versus = Format(yardMedian, "s");
          ratio = Ratio(median / yardMedian);
          budget = screen.fill ? "<= 1.5x floor, <= yardstick" : "<= yardstick";
          const bool held = median <= yardMedian && (!screen.fill || median <= 1.5 * floor);
          met = held ? "yes" : "NO";
        }
        rows.push_back({figure, Format(median, "s"), Format(most, "s"), std::to_string(all.size()),
                        Format(damaged / 1e6, "MP"), screen.fill ? Format(floor, "s") : "-",
                        screen.fill ? Ratio(median / floor) : "-", versus, ratio, budget, met});
      }
    }
  }
  std::printf("\nmemcpy bandwidth: %s/s (a 4K picture's 33 MB, the median of %zu copies over the run)\n",
              Format(bandwidth / 1e9, "GB").c_str(), copyRates.size());
  PrintTable("From the XTEST event to the window's last damage report, on Xvfb (wall time)",
             {"figure", "median", "max", "actions", "damaged (median)", "floor", "ratio to floor", "yardstick (median)",
              "ratio", "budget", "met"},
             rows);
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  if (argc == 8 && std::strcmp(argv[1], "--yardstick") == 0) {
    const int v[6] = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    int qtArgc = 1;
    return RunYardstick(qtArgc, argv, QSize(v[0], v[1]), QRect(v[2], v[3], v[4], v[5]));
  }
  // This process lays the main window out offscreen; the program and the yardstick run on Xvfb.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  std::printf("load average before: %s\nthe program: %s\n", LoadAverage().c_str(), Program().c_str());
  SampleBandwidth();
  for (const Screen& screen : kScreens) {
    std::string problem;
    bool ok = false;
    try {
      ok = Measure(screen, "/proc/self/exe", problem);
    } catch (const std::exception& failure) {  // the press would miss its bar
      problem = failure.what();
    }
    if (!problem.empty()) std::printf("%s: %s\n", screen.name, problem.c_str());
    if (!ok) return 1;
  }
  PrintLatencies(MedianOf(copyRates));
  std::printf("load average after: %s\n", LoadAverage().c_str());
  return 0;
}
