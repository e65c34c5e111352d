// Paint boxes of unlucky widths: a noise pass (the waveform, the middle band and the whole
// chart redrawn) at every width of three sweeps around 1024, 2048 and 4096 device pixels,
// whose rows of exactly 4, 8 or 16 KiB put a column's pixels in the same cache sets:
//   Noise/padded/<width>x<height>   rows as the paint box lays them out (PictureMemory)
//   Noise/plain/<width>x<height>    a plain QImage's rows, 4 x width bytes, as before
// The table gives, for each sweep, the width that draws slowest against its neighbours (the
// median of the widths up to 3 px either side) and that ratio. The budget: 1.3 x at most.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pass_harness.hpp"
#include "summary.hpp"

namespace fourier::bench {
namespace {

struct Sweep {
  int from, to, height;
};
constexpr Sweep kSweeps[] = {{1000, 1030, 768}, {2040, 2060, 1080}, {4090, 4100, 2160}};
constexpr int kNeighbours = 3;

std::string Name(bool padded, int width, int height) {
  return std::string("Noise/") + (padded ? "padded/" : "plain/") + std::to_string(width) + "x" + std::to_string(height);
}

// One harness at a time: 126 pictures of up to 4100 x 2160 would not all fit a small machine.
std::string current;
std::unique_ptr<PassHarness> harness;

void Noise(benchmark::State& state, bool padded, int width, int height) {
  try {
    const std::string name = Name(padded, width, height);
    if (current != name) {
      harness.reset();
      harness = std::make_unique<PassHarness>(width, height, padded);
      current = name;
      harness->Run(ModeNoise);  // the first noise pass on this picture: not timed
    }
    for (auto _ : state) {
      harness->Run(ModeNoise);
      benchmark::ClobberMemory();
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
  }
}

// The sweep's worst width against its neighbours: a row of the table.
std::vector<std::string> WorstRow(const SummaryReporter& reporter, const Sweep& sweep, bool padded) {
  const std::string figure = "widths " + std::to_string(sweep.from) + "-" + std::to_string(sweep.to) + " x " +
                             std::to_string(sweep.height) + (padded ? ", padded rows" : ", plain rows (before)");
  std::map<int, double> median;
  std::string unit;
  for (int w = sweep.from; w <= sweep.to; ++w) {
    if (const Stats* s = reporter.Find(Name(padded, w, sweep.height))) {
      median[w] = Nanoseconds(s->median, s->unit);
    }
  }
  if (median.size() < 3) return {figure, "not run", "", "", "", "<= 1.3x", ""};
  int worst = 0;
  double worstRatio = 0, worstNeighbours = 0;
  for (const auto& [w, t] : median) {
    std::vector<double> around;
    for (int n = w - kNeighbours; n <= w + kNeighbours; ++n) {
      if (n != w && median.count(n) != 0) around.push_back(median[n]);
    }
    const double neighbours = MedianOf(around);
    if (t / neighbours > worstRatio) {
      worstRatio = t / neighbours;
      worst = w;
      worstNeighbours = neighbours;
    }
  }
  return {figure,
          std::to_string(worst) + " px",
          Format(median[worst], "ns"),
          Format(worstNeighbours, "ns"),
          Ratio(worstRatio),
          "<= 1.3x",
          worstRatio <= 1.3 ? "yes" : "NO"};
}

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  UseOffscreenPlatform();
  QGuiApplication application(argc, argv);
  for (const Sweep& sweep : kSweeps) {
    for (int w = sweep.from; w <= sweep.to; ++w) {
      for (const bool padded : {true, false}) {
        WithMinMax(benchmark::RegisterBenchmark(Name(padded, w, sweep.height).c_str(), Noise, padded, w, sweep.height));
      }
    }
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    for (const Sweep& sweep : kSweeps) {
      for (const bool padded : {true, false}) rows.push_back(WorstRow(reporter, sweep, padded));
    }
    PrintTable("A noise pass at each width against its neighbours' (+-3 px; thread CPU time, medians)",
               {"sweep", "worst width", "its pass", "neighbours'", "ratio", "budget", "met"}, rows);
  });
}
