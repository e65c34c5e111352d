// One pass of the paint cycle per request mode and paint-box size, on the real raster canvas
// (QtCanvas on a QImage, Format_RGB32, ratio 1), against QImage::fill of the same picture: the
// least any redraw of the whole box costs.
//   Pass/<mode>/<width>x<height>   Fill/<width>x<height>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pass_harness.hpp"
#include "summary.hpp"

namespace fourier::bench {
namespace {

std::string SizeName(const PassSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }
std::string PassName(const PassMode& mode, const PassSize& size) {
  return std::string("Pass/") + mode.name + "/" + SizeName(size);
}
std::string FillName(const PassSize& size) { return "Fill/" + SizeName(size); }

// Each benchmark keeps its own picture and document from repetition to repetition, made at
// its first repetition, so the passes timed are never a picture's first.
std::map<std::string, std::unique_ptr<PassHarness>> harnesses;

void Pass(benchmark::State& state, PassMode mode, PassSize size) {
  auto& harness = harnesses[PassName(mode, size)];
  try {
    if (!harness) harness = std::make_unique<PassHarness>(size.width, size.height);
    harness->Run(mode.mode);  // the first pass of this request on this picture: not timed
    for (auto _ : state) {
      harness->Run(mode.mode);
      benchmark::ClobberMemory();
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
  }
}

void Fill(benchmark::State& state, PassSize size) {
  QImage picture(size.width, size.height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (auto _ : state) {
    picture.fill(qRgb(255, 255, 255));
    benchmark::DoNotOptimize(picture.constBits());
    benchmark::ClobberMemory();
  }
}

bool Faster(const Stats& s, double microseconds) { return Nanoseconds(s.median, s.unit) < microseconds * 1e3; }

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  UseOffscreenPlatform();
  QGuiApplication application(argc, argv);
  for (const PassSize& size : kPassSizes) {
    for (const PassMode& mode : kPassModes) {
      WithMinMax(benchmark::RegisterBenchmark(PassName(mode, size).c_str(), Pass, mode, size));
    }
    WithMinMax(benchmark::RegisterBenchmark(FillName(size).c_str(), Fill, size));
  }
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    for (const PassSize& size : kPassSizes) {
      for (const PassMode& mode : kPassModes) {
        Comparison comparison{PassName(mode, size) + " vs " + FillName(size), PassName(mode, size), FillName(size), "",
                              nullptr};
        if (size.width == 513) {
          comparison.budget = "< 100 us";
          comparison.met = [](const Stats& s, const Stats&) { return Faster(s, 100); };
        } else if (mode.mode == fourier::ModeRestart) {
          comparison.budget = "<= 2x fill";
          comparison.met = [](const Stats& s, const Stats& y) {
            return Nanoseconds(s.median, s.unit) <= 2 * Nanoseconds(y.median, y.unit);
          };
        }
        rows.push_back(CompareRow(reporter, comparison));
      }
    }
    PrintTable("One pass on QtCanvas against QImage::fill of the same picture (thread CPU time)", kCompareHeader, rows);
  });
}
