// The transforms against FFTW: RealFFT forward and inverse and ComplexFFT for every power-of-two
// PointCount from 1 to 128, each beside FFTW's plan of the same transform (FFTW_MEASURE):
//   RealFFT_forward/n  against  FFTW_r2c/n   (2n real samples)
//   RealFFT_inverse/n  against  FFTW_c2r/n   (2n real samples)
//   ComplexFFT/n       against  FFTW_c2c/n   (n complex points, the same sign of exponent)
// Both sides copy the 512 doubles of their input in every iteration, as the program copies
// Signal into Spectrum before it transforms; FFTW works out of place (its fastest way), the
// project in place. Before anything is timed, every pair is checked to compute the same numbers.

#include <fftw3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dsp/fft.hpp"
#include "dsp/noise.hpp"
#include "platform/random.hpp"
#include "summary.hpp"

namespace fourier::bench {
namespace {

constexpr int kElements = 512;
constexpr int kPointCounts[] = {1, 2, 4, 8, 16, 32, 64, 128};

enum class Kind { RealForward, RealInverse, Complex };

// One transform of one size: the project's input and FFTW's plan with its own input in FFTW's
// layout.
struct Case {
  Kind kind;
  int n;
  TSampleArray ours;  // the project's input
  double* source;     // FFTW's input, copied into `in` at every iteration
  double* in;
  double* out;
  fftw_plan plan;
};

// 2n samples of the program's own noise, the same on every run.
TSampleArray Samples(int count) {
  RandSeed(20261215);
  TSampleArray samples;
  FillWithNoise(samples, count);
  return samples;
}

double* Doubles() {
  auto* p = static_cast<double*>(fftw_malloc(kElements * sizeof(double)));
  std::memset(p, 0, kElements * sizeof(double));
  return p;
}

Case MakeCase(Kind kind, int n) {
  Case c{kind, n, {}, Doubles(), Doubles(), Doubles(), nullptr};
  // FFTW_MEASURE overwrites the arrays while it plans: plan first, fill after.
  switch (kind) {
    case Kind::RealForward:
      c.plan = fftw_plan_dft_r2c_1d(2 * n, c.in, reinterpret_cast<fftw_complex*>(c.out), FFTW_MEASURE);
      c.ours = Samples(2 * n);
      for (int j = 0; j < 2 * n; ++j) c.source[j] = c.ours[j + 1];
      break;
    case Kind::RealInverse: {
      c.plan = fftw_plan_dft_c2r_1d(2 * n, reinterpret_cast<fftw_complex*>(c.in), c.out, FFTW_MEASURE);
      // A spectrum as the program has one: the forward transform of its noise.
      c.ours = Samples(2 * n);
      RealFFT(c.ours, n, +1);
      // The packed spectrum holds F_h = conj(X_h), FFTW's X_h with the negative exponent;
      // F_0 and F_n are real and packed into elements 1 and 2.
      c.source[0] = c.ours[1];
      c.source[2 * n] = c.ours[2];
      for (int h = 1; h < n; ++h) {
        c.source[2 * h] = c.ours[2 * h + 1];
        c.source[2 * h + 1] = -c.ours[2 * h + 2];
      }
      break;
    }
    case Kind::Complex:
      // The project's forward direction has the positive exponent: FFTW_BACKWARD.
      c.plan = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(c.in), reinterpret_cast<fftw_complex*>(c.out),
                                FFTW_BACKWARD, FFTW_MEASURE);
      c.ours = Samples(2 * n);
      for (int j = 0; j < 2 * n; ++j) c.source[j] = c.ours[j + 1];
      break;
  }
  return c;
}

void RunOurs(const Case& c, TSampleArray& data) {
  switch (c.kind) {
    case Kind::RealForward: RealFFT(data, c.n, +1); break;
    case Kind::RealInverse: RealFFT(data, c.n, -1); break;
    case Kind::Complex: ComplexFFT(data, c.n, +1); break;
  }
}

void RunFftw(const Case& c) {
  std::memcpy(c.in, c.source, kElements * sizeof(double));
  fftw_execute(c.plan);
}

// Whether both sides give the same transform; prints the first difference.
bool SameResult(const Case& c) {
  TSampleArray ours = c.ours;
  RunOurs(c, ours);
  RunFftw(c);
  double scale = 1;
  for (int i = 0; i < kElements; ++i) scale += std::fabs(c.source[i]);
  // What the project's element i should be, from FFTW's output.
  auto expected = [&c](int i) -> double {
    const int n = c.n;
    switch (c.kind) {
      case Kind::RealForward:
        if (i == 1) return c.out[0];
        if (i == 2) return c.out[2 * n];
        return i % 2 == 1 ? c.out[i - 1] : -c.out[i - 1];  // F_h = conj(X_h)
      case Kind::RealInverse: return c.out[i - 1] / 2;     // FFTW's sum counts each harmonic twice
      case Kind::Complex: return c.out[i - 1];
    }
    return 0;
  };
  for (int i = 1; i <= 2 * c.n; ++i) {
    if (std::fabs(ours[i] - expected(i)) > 1e-9 * scale) {
      const char* names[] = {"RealFFT forward", "RealFFT inverse", "ComplexFFT"};
      std::fprintf(stderr, "%s of PointCount %d: element %d is %.17g, FFTW gives %.17g\n",
                   names[static_cast<int>(c.kind)], c.n, i, ours[i], expected(i));
      return false;
    }
  }
  return true;
}

void Ours(benchmark::State& state, const Case* c) {
  TSampleArray data;
  for (auto _ : state) {
    data = c->ours;
    RunOurs(*c, data);
    benchmark::DoNotOptimize(data);
    benchmark::ClobberMemory();
  }
}

void Fftw(benchmark::State& state, const Case* c) {
  for (auto _ : state) {
    RunFftw(*c);
    benchmark::DoNotOptimize(c->out);
    benchmark::ClobberMemory();
  }
}

struct Pair {
  Kind kind;
  const char* ours;
  const char* fftw;
};
constexpr Pair kPairs[] = {{Kind::RealForward, "RealFFT_forward", "FFTW_r2c"},
                           {Kind::RealInverse, "RealFFT_inverse", "FFTW_c2r"},
                           {Kind::Complex, "ComplexFFT", "FFTW_c2c"}};

std::string Name(const char* what, int n) { return std::string(what) + "/" + std::to_string(n); }

}  // namespace
}  // namespace fourier::bench

int main(int argc, char** argv) {
  using namespace fourier::bench;
  std::vector<Case*> cases;
  bool same = true;
  for (const Pair& pair : kPairs) {
    for (int n : kPointCounts) {
      Case* c = new Case(MakeCase(pair.kind, n));  // lives as long as the program
      same = SameResult(*c) && same;
      cases.push_back(c);
      WithMinMax(benchmark::RegisterBenchmark(Name(pair.ours, n).c_str(), Ours, c));
      WithMinMax(benchmark::RegisterBenchmark(Name(pair.fftw, n).c_str(), Fftw, c));
    }
  }
  if (!same) {
    std::fprintf(stderr, "bench_fft: the transforms differ from FFTW's; nothing timed\n");
    return 1;
  }
  benchmark::SetDefaultTimeUnit(benchmark::kNanosecond);
  return RunAndSummarize(argc, argv, [](const SummaryReporter& reporter) {
    std::vector<std::vector<std::string>> rows;
    for (const Pair& pair : kPairs) {
      for (int n : kPointCounts) {
        Comparison comparison{Name(pair.ours, n) + " vs " + Name(pair.fftw, n), Name(pair.ours, n), Name(pair.fftw, n),
                              "", nullptr};
        if (pair.kind == Kind::RealForward && n == 128) {
          comparison.budget = "<= 5x FFTW";
          comparison.met = [](const Stats& s, const Stats& y) {
            return Nanoseconds(s.median, s.unit) <= 5 * Nanoseconds(y.median, y.unit);
          };
        }
        rows.push_back(CompareRow(reporter, comparison));
      }
    }
    PrintTable("Transforms against FFTW (PointCount n; time per transform, the input's copy included)", kCompareHeader,
               rows);
  });
}
