// Process start to first painted frame, and the peak resident memory by then (VmHWM), of the
// real window against a bare Qt window showing one QLabel, both at 634 x 496 offscreen. Each
// iteration runs the launcher tools/startup_probe once, which starts the window's process and
// reads its report; the time is the launcher's.
//   Startup/fourier   Startup/label (the yardstick)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "summary.hpp"

namespace fourier::bench {
namespace {

// Runs the probe for the kind; false when it failed.
bool Probe(const std::string& kind, double& milliseconds, double& kilobytes) {
  const std::string command = std::string(FOURIER_STARTUP_PROBE) + " " + kind;
  FILE* output = popen(command.c_str(), "r");
  if (output == nullptr) return false;
  char name[32] = {};
  const int read = std::fscanf(output, "%31s first_frame_ms %lf vmhwm_kb %lf", name, &milliseconds, &kilobytes);
  return pclose(output) == 0 && read == 3 && kind == name;
}

void Startup(benchmark::State& state, std::string kind) {
  double peak = 0;
  for (auto _ : state) {
    double milliseconds = 0;
    double kilobytes = 0;
    if (!Probe(kind, milliseconds, kilobytes)) {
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
  for (const char* kind : {"fourier", "label"}) {
    WithMinMax(benchmark::RegisterBenchmark((std::string("Startup/") + kind).c_str(), Startup, std::string(kind)))
        ->UseManualTime()
        ->Iterations(1);
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back(CompareRow(reporter, {"first painted frame: fourier vs label", "Startup/fourier", "Startup/label",
                                         "<= 1.2x label", [](const Stats& s, const Stats& y) {
                                           return Nanoseconds(s.median, s.unit) <= 1.2 * Nanoseconds(y.median, y.unit);
                                         }}));
    PrintTable("Start of the process to its first painted frame (offscreen)", kCompareHeader, rows);

    std::vector<std::vector<std::string>> memory;
    const Stats* fourier = reporter.Find("Startup/fourier");
    const Stats* label = reporter.Find("Startup/label");
    if (fourier != nullptr && label != nullptr) {
      const double f = fourier->counters.at("VmHWM_MB");
      const double l = label->counters.at("VmHWM_MB");
      memory.push_back({"VmHWM at the first frame, 634 x 496", Format(f, "MB"), Format(l, "MB"), Ratio(f / l),
                        "< 40 MB", f < 40 ? "yes" : "NO"});
    } else {
      memory.push_back({"VmHWM at the first frame, 634 x 496", "not run"});
    }
    PrintTable("Peak resident memory (medians)", {"figure", "fourier", "label (yardstick)", "ratio", "budget", "met"},
               memory);
  });
}
