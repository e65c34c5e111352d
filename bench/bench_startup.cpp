// Process start to first painted frame, and the peak resident memory by then (VmHWM), of the
// lesson's window (634 x 496) and of the real main window (menus, status bar, docks, sound and
// files; at its first size, with no settings from a last run) against a bare Qt window showing
// one QLabel at 634 x 496, offscreen. Each iteration runs the launcher tools/startup_probe
// once, which starts the window's process and reads its report; the time is the launcher's.
// The label runs twice: from the probe linked with the program's library (the same libraries
// loaded, 49 here) and from one linked with Qt Widgets alone (48): the difference is what the
// program's own libraries cost at start. The sound, file and print libraries (72 with them) come
// with the media module, after the first frame, and are not in the figure.
//   Startup/fourier   Startup/main   Startup/label   Startup/qt-label (the yardsticks)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "summary.hpp"

namespace fourier::bench {
namespace {

// Runs the probe for the kind; false when it failed.
bool Probe(const std::string& probe, const std::string& kind, double& milliseconds, double& kilobytes) {
  const std::string command = probe + " " + kind;
  FILE* output = popen(command.c_str(), "r");
  if (output == nullptr) return false;
  char name[32] = {};
  const int read = std::fscanf(output, "%31s first_frame_ms %lf vmhwm_kb %lf", name, &milliseconds, &kilobytes);
  return pclose(output) == 0 && read == 3 && kind == name;
}

void Startup(benchmark::State& state, std::string probe, std::string kind) {
  double peak = 0;
  for (auto _ : state) {
    double milliseconds = 0;
    double kilobytes = 0;
    if (!Probe(probe, kind, milliseconds, kilobytes)) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(milliseconds / 1e3);
    peak += kilobytes;
  }
  state.counters["VmHWM_MB"] = peak / 1024 / static_cast<double>(state.iterations());
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  // The windows open offscreen unless another platform is asked for.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // The main window starts as on a first run, and leaves the user's settings alone.
  char settings[] = "/tmp/bench_startup-XXXXXX";
  if (mkdtemp(settings) == nullptr) return 1;
  setenv("XDG_CONFIG_HOME", settings, /*overwrite=*/1);
  const std::string probe = FOURIER_STARTUP_PROBE;
  for (const char* kind : {"fourier", "main", "label"}) {
    WithMinMax(
        benchmark::RegisterBenchmark((std::string("Startup/") + kind).c_str(), Startup, probe, std::string(kind)))
        ->UseManualTime()
        ->Iterations(1);
  }
  WithMinMax(benchmark::RegisterBenchmark("Startup/qt-label", Startup, std::string(FOURIER_LABEL_PROBE), "label"))
      ->UseManualTime()
      ->Iterations(1);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const int status = RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    const auto within = [](const Stats& s, const Stats& y) {
      return Nanoseconds(s.median, s.unit) <= 1.2 * Nanoseconds(y.median, y.unit);
    };
    rows.push_back(CompareRow(reporter, {"first painted frame: lesson's window vs label", "Startup/fourier",
                                         "Startup/label", "<= 1.2x label", within}));
    rows.push_back(CompareRow(reporter, {"first painted frame: main window vs label", "Startup/main", "Startup/label",
                                         "<= 1.2x label", within}));
    // The label above loads the program's libraries too; this one Qt Widgets' alone.
    rows.push_back(CompareRow(reporter, {"first painted frame: main window vs label of Qt alone", "Startup/main",
                                         "Startup/qt-label", "<= 1.2x label", within}));
    rows.push_back(CompareRow(reporter, {"first painted frame: label with the program's libraries vs Qt alone",
                                         "Startup/label", "Startup/qt-label", "", nullptr}));
    PrintTable("Start of the process to its first painted frame (offscreen)", kCompareHeader, rows);

    std::vector<std::vector<std::string>> memory;
    const Stats* label = reporter.Find("Startup/label");
    for (const char* kind : {"fourier", "main"}) {
      const std::string figure = std::string("VmHWM at the first frame, ") + kind;
      const Stats* window = reporter.Find(std::string("Startup/") + kind);
      if (window == nullptr || label == nullptr) {
        memory.push_back({figure, "not run"});
        continue;
      }
      const double w = window->counters.at("VmHWM_MB");
      const double l = label->counters.at("VmHWM_MB");
      memory.push_back({figure, Format(w, "MB"), Format(l, "MB"), Ratio(w / l), "< 40 MB", w < 40 ? "yes" : "NO"});
    }
    PrintTable("Peak resident memory (medians)", {"figure", "window", "label (yardstick)", "ratio", "budget", "met"},
               memory);
  });
  std::filesystem::remove_all(settings);
  return status;
}
