/*
 * Collects what Google Benchmark reports and turns it into text tables that set figures beside
 * their yardsticks. RunAndSummarize drives it: it runs the benchmarks with a SummaryReporter,
 * whose ReportRuns files each result under its NameOf key, then hands the filled reporter to the
 * callback. There CompareRow looks up two names through Find and builds the cells that PrintTable
 * aligns. The lookups give results only after the run, and a name must match its key exactly.
 */
#include "summary.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace fourier::bench {
namespace {

// An empty list gives 0, since min_element would return the end iterator, which must not be
// dereferenced.
double MinOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

// The key of stats_, so Comparison names must be spelled like it: function "Pass" with args
// "513/480" gives "Pass/513/480".
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  const benchmark::BenchmarkName& name = run.run_name;
  return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// Takes its own copy because sorting reorders it. For {4, 1, 3, 2} the sorted middle pair is v[1]
// = 2 and v[2] = 3, which gives 2.5.
double MedianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The names "min" and "max" are the ones ReportRuns compares aggregate_name with; change them in
// both places.
benchmark::internal::Benchmark* WithMinMax(benchmark::internal::Benchmark* benchmark) {
  return benchmark->ComputeStatistics("min", MinOf)->ComputeStatistics("max", MaxOf);
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions, the aggregates (median, min, max) are read; without, the one run is all
  // there is. (--benchmark_display_aggregates_only passes this reporter the aggregates alone.)
  std::map<std::string, std::vector<const Run*>> single;
  for (const Run& run : runs) {
    // A failed run leaves no statistics, only the count that later decides the exit status.
    if (run.error_occurred) {
      ++failures_;
      continue;
    }
    // time_type is empty unless the benchmark asked for real or manual time.
    const bool real = !run.run_name.time_type.empty();
    // The adjusted times are per iteration and in the run's own time unit, so the unit has to be
    // stored with the value.
    const double value = real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    if (run.run_type == Run::RT_Iteration) {
      // Set aside until all aggregates of this call are filed; the pointers refer into `runs` and
      // last no longer than the call.
      single[NameOf(run)].push_back(&run);
      continue;
    }
    Stats& stats = stats_[NameOf(run)];
    stats.unit = benchmark::GetTimeUnitString(run.time_unit);
    if (run.aggregate_name == "median") {
      stats.median = value;
      // Counters are taken from the median aggregate alone, so those of min and max do not
      // overwrite them.
      for (const auto& [name, counter] : run.counters) stats.counters[name] = counter.value;
    } else if (run.aggregate_name == "min") {
      stats.min = value;
    } else if (run.aggregate_name == "max") {
      stats.max = value;
    }
  }
  for (const auto& [name, list] : single) {
    // Five repetitions make a list of five and are skipped here. A lone run is used only if its
    // name has no entry yet.
    if (list.size() != 1 || stats_.count(name) != 0) continue;
    const Run& run = *list.front();
    const double value = !run.run_name.time_type.empty() ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    Stats& stats = stats_[name];
    stats.unit = benchmark::GetTimeUnitString(run.time_unit);
    stats.median = stats.min = stats.max = value;
    for (const auto& [counter, c] : run.counters) stats.counters[counter] = c.value;
  }
}

// The pointer leads into the map, whose nodes stay in place when others are added, so it holds as
// long as the reporter lives.
const Stats* SummaryReporter::Find(const std::string& name) const {
  const auto found = stats_.find(name);
  return found == stats_.end() ? nullptr : &found->second;
}

double Nanoseconds(double value, const std::string& unit) {
  if (unit == "us") return value * 1e3;
  if (unit == "ms") return value * 1e6;
  if (unit == "s") return value * 1e9;
  // Nanoseconds, and any unit not listed above, pass through unchanged.
  return value;
}

std::string Format(double value, const std::string& unit) {
  // Time in the largest unit that keeps the figure at 1 or more.
  if (unit == "ns" || unit == "us" || unit == "ms" || unit == "s") {
    // Going through nanoseconds lets the unit be chosen afresh: 1500 us becomes 1.5e6 ns and is
    // shown as "1.50 ms".
    double ns = Nanoseconds(value, unit);
    const char* shown = "ns";
    if (ns >= 1e9) {
      ns /= 1e9;
      shown = "s";
    } else if (ns >= 1e6) {
      ns /= 1e6;
      shown = "ms";
    } else if (ns >= 1e3) {
      ns /= 1e3;
      shown = "us";
    }
    value = ns;
    char text[64];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s", value, shown);
    return text;
  }
  char text[64];
  // Anything that is not a time keeps its unit and gets four significant digits: 0.123456 becomes
  // "0.1235".
  std::snprintf(text, sizeof text, "%.4g%s%s", value, unit.empty() ? "" : " ", unit.c_str());
  return text;
}

std::string Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

void PrintTable(const std::string& title, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> width(header.size(), 0);
  for (std::size_t c = 0; c < header.size(); ++c) width[c] = header[c].size();
  for (const auto& row : rows) {
    // The header sets the number of columns: extra cells in a row are dropped, missing ones are
    // printed blank.
    for (std::size_t c = 0; c < row.size() && c < width.size(); ++c) width[c] = std::max(width[c], row[c].size());
  }
  auto print = [&width](const std::vector<std::string>& row) {
    std::string line = "|";
    for (std::size_t c = 0; c < width.size(); ++c) {
      const std::string cell = c < row.size() ? row[c] : "";
      // The subtraction cannot wrap below zero, as width[c] is the largest size found in the
      // column.
      line += " " + cell + std::string(width[c] - cell.size(), ' ') + " |";
    }
    std::cout << line << "\n";
  };
  std::cout << "\n" << title << "\n\n";
  print(header);
  std::string rule = "|";
  for (std::size_t w : width) rule += std::string(w + 2, '-') + "|";
  std::cout << rule << "\n";
  for (const auto& row : rows) print(row);
  std::cout << std::flush;
}

// Same order and number of cells as the rows of CompareRow. The extern declaration in the header
// gives this constant external linkage.
const std::vector<std::string> kCompareHeader = {"figure",         "median",      "min",    "yardstick (median)",
                                                 "ratio (median)", "ratio (min)", "budget", "met"};

std::vector<std::string> CompareRow(const SummaryReporter& reporter, const Comparison& comparison) {
  const Stats* subject = reporter.Find(comparison.subject);
  const Stats* yardstick = reporter.Find(comparison.yardstick);
  if (subject == nullptr || yardstick == nullptr) {
    return {comparison.figure, "not run", "", "", "", "", comparison.budget, "-"};
  }
  // The two may be reported in different units: 2 ms against 500 us is 2e6 / 5e5, shown as
  // "4.00x".
  const double ratio = Nanoseconds(subject->median, subject->unit) / Nanoseconds(yardstick->median, yardstick->unit);
  const double ratioOfMinimums =
      Nanoseconds(subject->min, subject->unit) / Nanoseconds(yardstick->min, yardstick->unit);
  // An empty std::function tests false; calling it would throw, so it is checked first.
  const std::string met = !comparison.met ? "-" : comparison.met(*subject, *yardstick) ? "yes" : "NO";
  return {comparison.figure,
          Format(subject->median, subject->unit),
          Format(subject->min, subject->unit),
          Format(yardstick->median, yardstick->unit),
          Ratio(ratio),
          Ratio(ratioOfMinimums),
          comparison.budget.empty() ? "-" : comparison.budget,
          met};
}

int RunAndSummarize(int argc, char** argv, const std::function<void(const SummaryReporter&)>& summarize) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever is left is an unknown
  // argument and nothing is run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  summarize(reporter);
  benchmark::Shutdown();
  // The table is printed before this check, so the figures that did succeed are still seen when
  // the status is 1.
  if (reporter.Failures() > 0) {
    std::cerr << reporter.Failures() << " benchmark run(s) failed\n";
    return 1;
  }
  return ran > 0 ? 0 : 1;
}

}  // namespace fourier::bench
