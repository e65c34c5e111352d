// The two routes to the transforms' floating-point faults, the FPU's status flags and the
// test of the results (the only one WebAssembly has), on one table of inputs: each row names
// the fault the flags report, and every route available in this build must report the same
// fault and leave the same bits. With FOURIER_FLOAT_FAULTS=results in the environment every
// test of the program runs on the results route (ctest's Core.EveryTestOnTheResultsRoute), so
// the refusals of whole passes and sessions are checked on the web's route natively too.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "dsp/fft.hpp"
#include "platform/errors.hpp"
#include "platform/float_checks.hpp"

namespace fourier {
namespace {

enum class Fault { None, Overflow, Invalid };
enum class Kind { RealForward, RealInverse, Complex };

struct Case {
  const char* name;
  Kind kind;
  // Elements set on a sine of amplitude 1 in elements 1..256 (the rest 0): {element, value}.
  std::vector<std::pair<int, double>> set;
  Fault fault;  // what the status flags report
};

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

const Case kCases[] = {
    // A signal as the lesson makes them: nothing to report.
    {"OrdinarySignal", Kind::RealForward, {}, Fault::None},
    {"OrdinarySpectrum", Kind::RealInverse, {}, Fault::None},
    // Large but summing below the largest double: 256 samples of 1e305 sum to 2.6e307.
    {"LargeSumsThatFit", Kind::RealForward, {{1, 1e305}, {2, 1e305}, {3, 1e305}}, Fault::None},
    // Two samples of the largest double: their sum is past it at the first butterfly.
    {"SumPastTheLargestDouble", Kind::RealForward, {{1, kMax}, {3, kMax}}, Fault::Overflow},
    {"NegativeSumPastIt", Kind::RealForward, {{2, -kMax}, {4, -kMax}}, Fault::Overflow},
    // The lesson's refusal: one harmonic grown until the signal it gives overflows; its
    // infinities then meet a zero factor (0 * inf is invalid too), and overflow comes first.
    {"HarmonicPastTheLargestDouble", Kind::RealInverse, {{7, kMax}, {8, kMax}}, Fault::Overflow},
    {"HarmonicJustBelow", Kind::RealInverse, {{7, 1e300}, {8, -1e300}}, Fault::None},
    {"ComplexPointsPastIt", Kind::Complex, {{1, kMax}, {3, kMax}, {5, kMax}}, Fault::Overflow},
    // Inputs that are not finite: an infinity meets itself (inf - inf, 0 * inf), invalid; a
    // quiet NaN passes every operation without a flag.
    {"InfinityAmongTheInputs", Kind::RealForward, {{5, kInf}}, Fault::Invalid},
    {"InfinityInTheSpectrum", Kind::RealInverse, {{9, -kInf}}, Fault::Invalid},
    {"NaNAmongTheInputs", Kind::RealForward, {{5, std::nan("")}}, Fault::None},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  Fault fault = Fault::None;
  TSampleArray data;
};

class RouteFromEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    const char* route = std::getenv("FOURIER_FLOAT_FAULTS");
    if (route != nullptr && std::string(route) == "results") SetFloatFaultRoute(FloatFaultRoute::Results);
  }
};
[[maybe_unused]] testing::Environment* const kRouteFromEnvironment =
    testing::AddGlobalTestEnvironment(new RouteFromEnvironment);

Outcome Transform(const Case& c, FloatFaultRoute route) {
  const FloatFaultRoute before = CurrentFloatFaultRoute();
  SetFloatFaultRoute(route);
  Outcome out;
  for (int j = 1; j <= 256; ++j) out.data[j] = std::sin(2 * M_PI * 5 * (j - 1) / 256.0);
  for (const auto& [element, value] : c.set) out.data[element] = value;
  try {
    switch (c.kind) {
      case Kind::RealForward: RealFFT(out.data, 128, 1); break;
      case Kind::RealInverse: RealFFT(out.data, 128, -1); break;
      case Kind::Complex: ComplexFFT(out.data, 128, 1); break;
    }
  } catch (const EOverflow&) {
    out.fault = Fault::Overflow;
  } catch (const EInvalidOp&) {
    out.fault = Fault::Invalid;
  }
  SetFloatFaultRoute(before);
  return out;
}

// The routes this build has: both natively, the results alone on WebAssembly.
std::vector<FloatFaultRoute> Routes() {
  const FloatFaultRoute before = CurrentFloatFaultRoute();
  std::vector<FloatFaultRoute> routes{FloatFaultRoute::Results};
  SetFloatFaultRoute(FloatFaultRoute::StatusFlags);
  if (CurrentFloatFaultRoute() == FloatFaultRoute::StatusFlags) routes.push_back(FloatFaultRoute::StatusFlags);
  SetFloatFaultRoute(before);
  return routes;
}

class FloatRouteTest : public testing::TestWithParam<Case> {};

TEST_P(FloatRouteTest, EveryRouteFindsTheFaultTheFlagsReport) {
  const Case& c = GetParam();
  const std::vector<FloatFaultRoute> routes = Routes();
  const Outcome first = Transform(c, routes.front());
  for (const FloatFaultRoute route : routes) {
    const Outcome outcome = Transform(c, route);
    EXPECT_EQ(outcome.fault, c.fault) << "route " << static_cast<int>(route);
    // The same computation, whatever watched it: the same bits, NaN and infinities included.
    for (int e = 1; e <= 512; ++e) {
      const double a = outcome.data[e];
      const double b = first.data[e];
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "element " << e;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FloatRouteTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FloatRoute, TheWebBuildHasNoFlagsAndTheDesktopStartsOnThem) {
#if FOURIER_FLOAT_FAULTS_FROM_RESULTS
  SetFloatFaultRoute(FloatFaultRoute::StatusFlags);
  EXPECT_EQ(CurrentFloatFaultRoute(), FloatFaultRoute::Results);
#else
  if (std::getenv("FOURIER_FLOAT_FAULTS") != nullptr) GTEST_SKIP() << "the route was chosen by the environment";
  EXPECT_EQ(CurrentFloatFaultRoute(), FloatFaultRoute::StatusFlags);
#endif
}

}  // namespace
}  // namespace fourier
