#include "dsp/waveform.hpp"

#include <cmath>
#include <numbers>

#include "platform/float_checks.hpp"

namespace fourier {
namespace {

// The square wave and the impulse train share this counter: it advances one sample at a time
// and reports the samples at which it passes a half period, keeping the remainder.
bool PassesHalfPeriod(PaintContext& ctx) {
  ctx.PhaseCounter = ctx.PhaseCounter + 1;
  if (ctx.PhaseCounter > ctx.HalfPeriod) {
    ctx.PhaseCounter = ctx.PhaseCounter - ctx.HalfPeriod;
    return true;
  }
  return false;
}

// sin(x) of an extended argument, to within about 1e-16, several times faster than sinl: the
// argument is reduced by quadrants of pi/2 in extended precision, and the remainder, at most
// pi/4, goes to the double sine or cosine. For the generator's arguments, 0 to about 402.
double SinExtended(long double x) {
  constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2;
  const long double quadrant = std::nearbyint(x / kHalfPi);
  const double r = static_cast<double>(x - quadrant * kHalfPi);
  switch (static_cast<int64_t>(quadrant) & 3) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return -std::sin(r);
    default: return -std::cos(r);
  }
}

}  // namespace

void GenerateWaveform(PaintContext& ctx) {
  constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;

  // In extended precision this gives, at every position, the double nearest to
  // 0.0252 * Position^2 + 4; plain double arithmetic is off by one bit at some positions.
  const long double root = std::sqrt(252.0L) * 0.01L * ctx.Controls.Position.value();
  ctx.Period = StoreDouble(root * root + 4);
  ctx.AngularStep = StoreDouble(kTwoPi / ctx.Period);

  if (ctx.Controls.Sine) {
    for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
      ctx.Wave[i] = SinExtended(static_cast<long double>(i.value()) * ctx.AngularStep);
    }
  }
  if (ctx.Controls.Square) {
    ctx.PhaseCounter = 0;
    ctx.HalfPeriod = 0.5 * ctx.Period;
    double level = 1.0;
    for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
      if (PassesHalfPeriod(ctx)) level = -level;
      ctx.Wave[i] = level;
    }
  }
  if (ctx.Controls.Impulses) {
    ctx.PhaseCounter = 0;
    ctx.HalfPeriod = 0.5 * ctx.Period;
    for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
      ctx.Wave[i] = PassesHalfPeriod(ctx) ? 1.0 : 0.0;
    }
  }
}

}  // namespace fourier
