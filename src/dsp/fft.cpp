#include "dsp/fft.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/float_checks.hpp"

namespace fourier {
namespace {

// The angle constant used wherever the transforms mean 2 pi: the decimal 6.28318530717959 at
// extended precision, a little above 2 pi.
constexpr long double K = 6.28318530717959L;

// Every element access and index operation goes through one of these. CheckedAccess checks
// each index against 1..512 and each sum and product for overflow; ProvenAccess is used only
// for power-of-two counts up to 256, whose indices provably stay within 1..2n and cannot
// overflow, so what a caller sees is the same.
struct CheckedAccess {
  using Index = Int32;
  TSampleArray& d;
  double& operator()(Index i) const { return d[i]; }
};

struct ProvenAccess {
  using Index = int32_t;
  TSampleArray& d;
  double& operator()(Index i) const { return d.Unchecked(i); }
};

bool ProvenInRange(int32_t PointCount) {
  return PointCount >= 1 && PointCount <= 256 && (PointCount & (PointCount - 1)) == 0;
}

// The running factor w = (re, im) and its rotation step w <- w exp(i theta), done without
// trigonometric calls: alpha = -2 sin^2(theta / 2) = cos(theta) - 1 and beta = sin(theta).
struct Twiddle {
  double re = 1.0;
  double im = 0.0;
  double alpha;
  double beta;

  // The sines in double precision: the extended ones cost more than the whole transform, and
  // the difference is in the last bit of the factors.
  explicit Twiddle(double theta) {
    const double half = std::sin(0.5 * theta);
    alpha = -2 * (half * half);
    beta = std::sin(theta);
  }
  void Advance() {
    const double v = re;
    re = (re * alpha - im * beta) + re;
    im = (im * alpha + v * beta) + im;
  }
};

// One factor of the recurrence, as it stood when it was used.
struct Factor {
  double re;
  double im;
};

// Where a stage's or a separation's factors come from: the recurrence itself, run as the
// transform goes, or a table of what that same recurrence gave when it ran once before.
struct RunningFactors {
  Twiddle w;
  Factor Next() {
    const Factor f{w.re, w.im};
    w.Advance();
    return f;
  }
};

struct TabledFactors {
  const Factor* next;
  Factor Next() { return *next++; }
};

// The factors every power-of-two transform up to 256 points uses with a direction of +1 or
// -1, worked out once by the recurrence: a butterfly stage of span s uses s / 2 of them and
// the separation of n points n / 2, so each table holds 1 + 2 + ... + 128 = 255. Multiplying
// by a stored factor gives exactly what multiplying by the freshly advanced one gave.
class FactorTables {
 public:
  FactorTables() {
    for (int forward = 0; forward < 2; ++forward) {
      const int32_t direction = forward == 1 ? +1 : -1;
      for (int32_t span = 2; span <= 256; span *= 2) {
        RunningFactors factors{Twiddle(StoreDouble(Divide(K, static_cast<long double>(direction * span))))};
        Factor* out = &stages_[forward][static_cast<std::size_t>(span / 2 - 1)];
        for (int32_t m = 1; m < span; m += 2) *out++ = factors.Next();
      }
      for (int32_t n = 2; n <= 256; n *= 2) {
        RunningFactors factors{SeparationStart(SeparationAngle(n, direction))};
        Factor* out = &separations_[forward][static_cast<std::size_t>(n / 2 - 1)];
        for (int32_t h = 1; h <= n / 2; ++h) *out++ = factors.Next();
      }
    }
  }

  // The factors of the butterfly stage of the given span (2..256).
  const Factor* Stage(int32_t span, int32_t direction) const {
    return &stages_[direction == 1 ? 1 : 0][static_cast<std::size_t>(span / 2 - 1)];
  }
  // The factors of the separation of n points (2..256).
  const Factor* Separation(int32_t n, int32_t direction) const {
    return &separations_[direction == 1 ? 1 : 0][static_cast<std::size_t>(n / 2 - 1)];
  }

  // The separation's angle: K / (2n), negative for the inverse.
  static double SeparationAngle(int32_t n, int32_t direction) {
    const double theta = StoreDouble(Divide(K, 2.0L * n));
    return direction == 1 ? theta : -theta;
  }
  // The separation starts at the factor of harmonic 1, about (cos theta, sin theta).
  static Twiddle SeparationStart(double theta) {
    Twiddle w(theta);
    w.re = 1.0 + w.alpha;
    w.im = w.beta;
    return w;
  }

 private:
  std::array<std::array<Factor, 255>, 2> stages_;
  std::array<std::array<Factor, 255>, 2> separations_;
};

const FactorTables& Tables() {
  static const FactorTables tables;
  return tables;
}

template <class Access>
void BitReverse(Access d, typename Access::Index PointCount) {
  using Index = typename Access::Index;
  const Index L = Index(2) * PointCount;
  Index j = 1;
  for (Index p = 1; p <= PointCount; p += 1) {
    const Index i = Index(2) * p - Index(1);
    if (j > i) {
      std::swap(d(j), d(i));
      std::swap(d(j + Index(1)), d(i + Index(1)));
    }
    Index m = L / Index(2);
    while (m >= 2 && j > m) {
      j = j - m;
      m = m / Index(2);
    }
    j = j + m;
  }
}

// The butterflies of one stage of the given span, with the stage's factors in order.
template <class Access, class Factors>
void Stage(Access d, typename Access::Index L, typename Access::Index span, Factors factors) {
  using Index = typename Access::Index;
  const Index step = Index(2) * span;
  for (Index m = 1; m < span; m += 2) {
    const Factor w = factors.Next();
    const Index last = (L - m) / step;
    for (Index k = 0; k <= last; k += 1) {
      const Index i = k * step + m;
      const Index j = span + i;
      const double tRe = w.re * d(j) - w.im * d(j + Index(1));
      const double tIm = w.re * d(j + Index(1)) + w.im * d(j);
      d(j) = d(i) - tRe;
      d(j + Index(1)) = d(i + Index(1)) - tIm;
      d(i) = d(i) + tRe;
      d(i + Index(1)) = d(i + Index(1)) + tIm;
    }
  }
}

template <class Access>
void Butterflies(Access d, typename Access::Index PointCount, Int32 Direction) {
  using Index = typename Access::Index;
  const Index L = Index(2) * PointCount;
  for (Index span = 2; L > span; span = Index(2) * span) {
    const Int32 turns = Direction * Int32(span);
    Stage(d, L, span, RunningFactors{Twiddle(StoreDouble(Divide(K, static_cast<long double>(turns.value()))))});
  }
}

// The same stages with the tabled factors, for a power-of-two count up to 256 and a direction
// of +-1, on the elements themselves: the same arithmetic in the same order, without the index
// arithmetic of the general form (i = k step + m runs from m up to L in steps of step).
void TabledButterflies(TSampleArray& Data, int32_t PointCount, int32_t Direction) {
  double* const d = &Data.Unchecked(1) - 1;  // d[e] is element e
  const int32_t L = 2 * PointCount;
  for (int32_t span = 2; L > span; span *= 2) {
    const int32_t step = 2 * span;
    const Factor* w = Tables().Stage(span, Direction);
    for (int32_t m = 1; m < span; m += 2, ++w) {
#if defined(__SSE2__)
      // Both parts at once. (re, im) times w is (wRe re + (-wIm) im, wRe im + wIm re): adding
      // the negated product is subtracting it, bit for bit, so t is what the formula gives.
      const __m128d wReRe = _mm_set1_pd(w->re);
      const __m128d wImSigned = _mm_set_pd(w->im, -w->im);  // (-wIm, wIm), low part first
      for (int32_t i = m; i <= L; i += step) {
        double* const a = d + i;
        double* const b = a + span;
        const __m128d vb = _mm_loadu_pd(b);
        const __m128d swapped = _mm_shuffle_pd(vb, vb, 1);  // (im, re)
        const __m128d t = _mm_add_pd(_mm_mul_pd(wReRe, vb), _mm_mul_pd(wImSigned, swapped));
        const __m128d va = _mm_loadu_pd(a);
        _mm_storeu_pd(b, _mm_sub_pd(va, t));
        _mm_storeu_pd(a, _mm_add_pd(va, t));
      }
#else
      const double wRe = w->re;
      const double wIm = w->im;
      for (int32_t i = m; i <= L; i += step) {
        double* const a = d + i;
        double* const b = a + span;
        const double tRe = wRe * b[0] - wIm * b[1];
        const double tIm = wRe * b[1] + wIm * b[0];
        b[0] = a[0] - tRe;
        b[1] = a[1] - tIm;
        a[0] = a[0] + tRe;
        a[1] = a[1] + tIm;
      }
#endif
    }
  }
}

// The exchanges of the bit-reversal permutation of every power-of-two count up to 256, found
// once by the permutation's own loop: pairs of elements (j, i), j > i, whose two parts swap.
class ReversalTables {
 public:
  ReversalTables() {
    for (int32_t n = 1, index = 0; n <= 256; n *= 2, ++index) {
      first_[static_cast<std::size_t>(index)] = static_cast<int32_t>(pairs_.size());
      const int32_t L = 2 * n;
      int32_t j = 1;
      for (int32_t p = 1; p <= n; ++p) {
        const int32_t i = 2 * p - 1;
        if (j > i) pairs_.push_back({j, i});
        int32_t m = L / 2;
        while (m >= 2 && j > m) {
          j -= m;
          m /= 2;
        }
        j += m;
      }
    }
    first_[9] = static_cast<int32_t>(pairs_.size());
  }

  void Apply(TSampleArray& Data, int32_t n) const {
    const int index = std::countr_zero(static_cast<uint32_t>(n));
    double* const d = &Data.Unchecked(1) - 1;
    for (int32_t k = first_[static_cast<std::size_t>(index)]; k < first_[static_cast<std::size_t>(index) + 1]; ++k) {
      const auto [j, i] = pairs_[static_cast<std::size_t>(k)];
      std::swap(d[j], d[i]);
      std::swap(d[j + 1], d[i + 1]);
    }
  }

 private:
  std::vector<std::pair<int32_t, int32_t>> pairs_;
  std::array<int32_t, 10> first_{};  // pairs of count 2^k from first_[k] up to first_[k + 1]
};

const ReversalTables& Reversals() {
  static const ReversalTables tables;
  return tables;
}

// Decimation in time: bit reversal, then butterfly stages of doubling span.
void Transform(TSampleArray& Data, int32_t PointCount, Int32 Direction) {
  if (ProvenInRange(PointCount)) {
    Reversals().Apply(Data, PointCount);
    if (Direction == 1 || Direction == -1) {
      TabledButterflies(Data, PointCount, Direction.value());
    } else {
      Butterflies(ProvenAccess{Data}, PointCount, Direction);
    }
  } else {
    BitReverse(CheckedAccess{Data}, Int32(PointCount));
    Butterflies(CheckedAccess{Data}, Int32(PointCount), Direction);
  }
}

// Splits the transform of the 2n samples, taken as n complex points, into the packed spectrum
// (c = -0.5), or merges a packed spectrum back into n complex points (c = +0.5). Elements
// a, a+1 hold harmonic h and b, b+1 harmonic n-h; the last pass pairs the middle harmonic with
// itself.
template <class Access, class Factors>
void Separate(Access d, typename Access::Index n, double c, Factors factors) {
  using Index = typename Access::Index;
  const Index passes = n / Index(2);
  for (Index h = 1; h <= passes; h += 1) {
    const Factor w = factors.Next();
    const Index a = Index(2) * h + Index(1);
    const Index b = Index(2) * n + Index(1) - Index(2) * h;
    const double eRe = (d(a) + d(b)) * 0.5;
    const double eIm = (d(a + Index(1)) - d(b + Index(1))) * 0.5;
    const double oRe = (d(a + Index(1)) + d(b + Index(1))) * (-c);
    const double oIm = (d(a) - d(b)) * c;
    d(a) = (w.re * oRe + eRe) - w.im * oIm;
    d(a + Index(1)) = (w.re * oIm + eIm) + w.im * oRe;
    d(b) = (eRe - w.re * oRe) + w.im * oIm;
    d(b + Index(1)) = (w.re * oIm - eIm) + w.im * oRe;
  }
}

}  // namespace

void ComplexFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction) {
  FloatFaultWatch faults(Data);
  Transform(Data, PointCount, Direction);
  faults.Raise();
}

void RealFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction) {
  FloatFaultWatch faults(Data);
  const int32_t n = PointCount;
  // Every direction but +1 is the inverse.
  const int32_t sign = Direction == 1 ? +1 : -1;
  const bool proven = ProvenInRange(n);
  const double theta = proven && n >= 2 ? 0 : FactorTables::SeparationAngle(n, sign);
  const double c = sign == 1 ? -0.5 : 0.5;
  if (sign == 1) Transform(Data, n, 1);

  if (proven && n >= 2) {
    Separate(ProvenAccess{Data}, n, c, TabledFactors{Tables().Separation(n, sign)});
  } else if (proven) {
    Separate(ProvenAccess{Data}, n, c, RunningFactors{FactorTables::SeparationStart(theta)});
  } else {
    Separate(CheckedAccess{Data}, Int32(n), c, RunningFactors{FactorTables::SeparationStart(theta)});
  }

  const double s = Data[1];
  if (Direction == 1) {
    Data[1] = s + Data[2];
    Data[2] = s - Data[2];
  } else {
    Data[1] = (s + Data[2]) * 0.5;
    Data[2] = (s - Data[2]) * 0.5;
    Transform(Data, n, -1);
  }
  faults.Raise();
}

}  // namespace fourier
