#include "dsp/csv_table.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "dsp/harmonics.hpp"
#include "dsp/tone.hpp"
#include "platform/shortest_double.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;

// The shortest text that reads back as the same double; "inf" and "nan" as such.
void AppendNumber(std::string& out, double value) { AppendShortest(out, value); }

void AppendInteger(std::string& out, int value) {
  char text[16];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

struct Bin {
  double re;
  double im;
};

// Harmonic h = 0..255 of the full transform, unpacked from the packed spectrum.
Bin BinOf(const TSampleArray& packed, int h) {
  if (h == 0) return {packed[1], 0.0};
  if (h == kSamples / 2) return {packed[2], 0.0};
  if (h < kSamples / 2) return {packed[2 * h + 1], packed[2 * h + 2]};
  const int mirror = kSamples - h;
  return {packed[2 * mirror + 1], -packed[2 * mirror + 2]};
}

}  // namespace

std::string DocumentCsv(const Document& document) {
  const TSampleArray packed = SignalSpectrum(document);
  // The readout's rule for a phase worth showing, against the tallest of harmonics 1..127.
  double peak = 0;
  for (int h = 1; h < kSamples / 2; ++h) {
    peak = std::max(peak, std::hypot(packed[2 * h + 1], packed[2 * h + 2]) / (kSamples / 2));
  }
  std::string out = "sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg\n";
  out.reserve(kSamples * 180);
  for (int j = 0; j < kSamples; ++j) {
    const Bin bin = BinOf(packed, j);
    const double magnitude = std::hypot(bin.re, bin.im);
    // The mean and the highest harmonic have no mirror image to share their part with.
    const double amplitude = magnitude / (j == 0 || j == kSamples / 2 ? kSamples : kSamples / 2);
    const double period = j == 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(kSamples) / j;
    AppendInteger(out, j);
    out += ',';
    AppendNumber(out, document.Signal[j + 1]);
    out += ',';
    AppendInteger(out, j);
    for (const double field : {period, bin.re, bin.im, magnitude, amplitude}) {
      out += ',';
      AppendNumber(out, field);
    }
    out += ',';
    if (amplitude > peak * kLeastPhasedAmplitude) {
      // 0 - im: a zero imaginary part of either sign gives +0, so a negative real is +180.
      AppendNumber(out, std::atan2(0.0 - bin.im, bin.re) * 180 / std::numbers::pi);
    }
    out += '\n';
  }
  return out;
}

}  // namespace fourier
