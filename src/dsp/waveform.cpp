#include "dsp/waveform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/float_checks.hpp"

namespace fourier {
namespace {

// The square wave and the impulse train share this counter: it advances one sample at a time
// and reports the samples at which it passes a half period, keeping the remainder.
bool PassesHalfPeriod(GeneratorValues& v) {
  v.PhaseCounter = v.PhaseCounter + 1;
  if (v.PhaseCounter > v.HalfPeriod) {
    v.PhaseCounter = v.PhaseCounter - v.HalfPeriod;
    return true;
  }
  return false;
}

// Pi to the precision of long double, whatever it is: libc++ 14 (Debian's emscripten) writes
// pi_v<long double> as a double literal, which would cancel the angular step's rounding in the
// reduction below and zero the sine where it crosses zero.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// sin(x) of an extended argument, to within about 1e-16, several times faster than sinl: the
// argument is reduced by quadrants of pi/2 in extended precision, and the remainder, at most
// pi/4, goes to the double sine or cosine. For the generator's arguments, 0 to about 402.
double SinExtended(long double x) {
  constexpr long double kHalfPi = kPi / 2;
  // rint rounds as nearbyint does; only the inexact flag, which nothing reads, tells them apart,
  // and glibc's nearbyintl saves and restores the whole floating-point state to hide it.
  const long double quadrant = std::rint(x / kHalfPi);
  const double r = static_cast<double>(x - quadrant * kHalfPi);
  switch (static_cast<int64_t>(quadrant) & 3) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return -std::sin(r);
    default: return -std::cos(r);
  }
}

}  // namespace

double PeriodAt(Int32 position) {
  // In extended precision this gives, at every position, the double nearest to
  // 0.0252 * Position^2 + 4; plain double arithmetic is off by one bit at some positions.
  const long double root = std::sqrt(252.0L) * 0.01L * position.value();
  return StoreDouble(root * root + 4);
}

double PeriodOf(const GeneratorControls& controls) {
  const double period = PeriodAt(controls.Position);
  if (!controls.SnapPeriod) return period;
  const double octave = std::floor(std::log2(period) + 0.5);
  return std::ldexp(1.0, static_cast<int>(std::clamp(octave, 2.0, 8.0)));
}

GeneratorValues GenerateWaveform(const GeneratorControls& controls, Int32 count, TSampleArray& wave) {
  constexpr long double kTwoPi = 2.0L * kPi;

  GeneratorValues v;
  v.Period = PeriodOf(controls);
  v.AngularStep = StoreDouble(kTwoPi / v.Period);

  if (controls.Sine) {
    for (Int32 i = 1; i <= count; i += 1) {
      wave[i] = SinExtended(static_cast<long double>(i.value()) * v.AngularStep);
    }
  }
  if (controls.Square) {
    v.PhaseCounter = 0;
    v.HalfPeriod = 0.5 * v.Period;
    double level = 1.0;
    for (Int32 i = 1; i <= count; i += 1) {
      if (PassesHalfPeriod(v)) level = -level;
      wave[i] = level;
    }
  }
  if (controls.Impulses) {
    v.PhaseCounter = 0;
    v.HalfPeriod = 0.5 * v.Period;
    for (Int32 i = 1; i <= count; i += 1) {
      wave[i] = PassesHalfPeriod(v) ? 1.0 : 0.0;
    }
  }
  if (controls.Sawtooth) {
    for (Int32 i = 1; i <= count; i += 1) {
      const double turns = i.value() / v.Period + 0.5;
      wave[i] = 2 * (turns - std::floor(turns)) - 1;
    }
  }
  if (controls.Triangle) {
    for (Int32 i = 1; i <= count; i += 1) {
      const double turns = i.value() / v.Period;
      const double u = turns - std::floor(turns);
      wave[i] = u < 0.25 ? 4 * u : u < 0.75 ? 2 - 4 * u : 4 * u - 4;
    }
  }
  return v;
}

}  // namespace fourier
