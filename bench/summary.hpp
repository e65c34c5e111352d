#pragma once

// What the benchmark programs share: minimum and maximum over the repetitions beside Google
// Benchmark's median, and a table printed after the run that sets each figure beside its
// yardstick and its budget. Figure and yardstick are measured in the same run, their
// repetitions interleaved at random, so a machine that is busy for a while slows both; a ratio
// of medians is then steadier than either time.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fourier::bench {

// One benchmark over its repetitions (Google Benchmark's figure per repetition: the mean of
// its iterations; a run without repetitions gives its one figure for all three): real time
// when it was measured so (UseRealTime, UseManualTime), else the thread's CPU time, in
// `unit`; the counters' medians.
struct Stats {
  double median = 0;
  double min = 0;
  double max = 0;
  std::string unit;
  std::map<std::string, double> counters;
};

// Adds the minimum and the maximum to the statistics a benchmark reports.
benchmark::internal::Benchmark* WithMinMax(benchmark::internal::Benchmark* benchmark);

// The console report as usual, and the aggregates kept for the table.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // The statistics of the benchmark of that name, or null when it did not run (filtered out,
  // or failed).
  const Stats* Find(const std::string& name) const;
  // How many runs failed (SkipWithError).
  int Failures() const { return failures_; }

 private:
  std::map<std::string, Stats> stats_;
  int failures_ = 0;
};

// A benchmark's name as registered, without what Google Benchmark appends ("iterations:10",
// "manual_time", ...).
std::string NameOf(const benchmark::BenchmarkReporter::Run& run);

// The median of the values (the mean of the middle two for an even count).
double MedianOf(std::vector<double> values);

// A value with its unit, to 3 significant digits or more ("1.23 us", "845 ns").
std::string Format(double value, const std::string& unit);
// A ratio, "1.23x".
std::string Ratio(double ratio);
// A value in nanoseconds.
double Nanoseconds(double value, const std::string& unit);

// A table with a header row, columns aligned, printed to stdout.
void PrintTable(const std::string& title, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows);

// Figure against yardstick, both by name: median, minimum, the yardstick's median, the ratio of
// the medians (and of the minimums), the budget and whether it is met. A missing benchmark
// gives a row that says so. `budget` is the budget's text; `met` decides from the two (a figure
// without a budget has neither).
struct Comparison {
  std::string figure;
  std::string subject;
  std::string yardstick;
  std::string budget;
  std::function<bool(const Stats& subject, const Stats& yardstick)> met;
};
std::vector<std::string> CompareRow(const SummaryReporter& reporter, const Comparison& comparison);
extern const std::vector<std::string> kCompareHeader;

// Initialises Google Benchmark, runs the benchmarks registered, then calls `summarize`, which
// prints the table. Returns the exit status: 1 when a benchmark failed or none ran.
int RunAndSummarize(int argc, char** argv, const std::function<void(const SummaryReporter&)>& summarize);

}  // namespace fourier::bench
