#include "dsp/fft.hpp"

#include <cmath>
#include <utility>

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

template <class Access>
void Butterflies(Access d, typename Access::Index PointCount, Int32 Direction) {
  using Index = typename Access::Index;
  const Index L = Index(2) * PointCount;
  Index span = 2;
  while (L > span) {
    const Index step = Index(2) * span;
    const Int32 turns = Direction * Int32(span);
    Twiddle w(StoreDouble(Divide(K, static_cast<long double>(turns.value()))));
    for (Index m = 1; m < span; m += 2) {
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
      w.Advance();
    }
    span = step;
  }
}

// Decimation in time: bit reversal, then butterfly stages of doubling span.
void Transform(TSampleArray& Data, int32_t PointCount, Int32 Direction) {
  if (ProvenInRange(PointCount)) {
    BitReverse(ProvenAccess{Data}, PointCount);
    Butterflies(ProvenAccess{Data}, PointCount, Direction);
  } else {
    BitReverse(CheckedAccess{Data}, Int32(PointCount));
    Butterflies(CheckedAccess{Data}, Int32(PointCount), Direction);
  }
}

// Splits the transform of the 2n samples, taken as n complex points, into the packed spectrum
// (c = -0.5), or merges a packed spectrum back into n complex points (c = +0.5). Elements
// a, a+1 hold harmonic h and b, b+1 harmonic n-h; the last pass pairs the middle harmonic with
// itself.
template <class Access>
void Separate(Access d, typename Access::Index n, double c, double theta) {
  using Index = typename Access::Index;
  Twiddle w(theta);
  w.re = 1.0 + w.alpha;  // the factor of harmonic 1, about (cos theta, sin theta)
  w.im = w.beta;
  const Index passes = n / Index(2);
  for (Index h = 1; h <= passes; h += 1) {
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
    w.Advance();
  }
}

}  // namespace

void ComplexFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction) {
  ClearFloatFaults();
  Transform(Data, PointCount, Direction);
  RaiseFloatFaults();
}

void RealFFT(TSampleArray& Data, int32_t PointCount, int32_t Direction) {
  ClearFloatFaults();
  const int32_t n = PointCount;
  double theta = StoreDouble(Divide(K, 2.0L * n));
  double c;
  if (Direction == 1) {
    c = -0.5;
    Transform(Data, n, 1);
  } else {
    c = 0.5;
    theta = -theta;
  }

  if (ProvenInRange(n)) {
    Separate(ProvenAccess{Data}, n, c, theta);
  } else {
    Separate(CheckedAccess{Data}, Int32(n), c, theta);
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
  RaiseFloatFaults();
}

}  // namespace fourier
