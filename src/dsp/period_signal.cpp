#include "dsp/period_signal.hpp"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "dsp/fft.hpp"
#include "platform/errors.hpp"

namespace fourier {
namespace {

// How many input samples the best sinc converter looks at on either side of a point, at a
// ratio of 1 or above (it has about 143 zero crossings a side; a little more for safety). Below
// a ratio of 1 its filter stretches by 1 / ratio.
constexpr double kFilterReach = 200;

}  // namespace

void ResamplePeriod(std::span<const double> period, TSampleArray& signal) {
  const auto count = static_cast<int64_t>(period.size());
  if (count < 1 || count > kMaxPeriodSamples) ThrowRangeError();
  if (count == kPeriodSamples) {
    for (int i = 1; i <= kPeriodSamples; ++i) signal[i] = period[static_cast<std::size_t>(i - 1)];
    return;
  }
  double peak = 0;
  for (const double x : period) peak = std::max(peak, std::abs(x));
  if (!std::isfinite(peak)) throw EInvalidOp();
  const double scale = peak > 0 ? peak : 1;

  // Whole copies of the period on both sides, enough for the filter's reach, so that output k
  // of the middle copy stands on the period's own neighbours; copy c starts at output 256 c.
  const double ratio = static_cast<double>(kPeriodSamples) / static_cast<double>(count);
  const auto reach = static_cast<int64_t>(std::ceil(kFilterReach / std::min(ratio, 1.0)));
  const int64_t sides = (reach + count - 1) / count;
  const int64_t copies = 2 * sides + 1;
  std::vector<float> in(static_cast<std::size_t>(copies * count));
  for (std::size_t i = 0; i < in.size(); ++i) {
    in[i] = static_cast<float>(period[i % period.size()] / scale);
  }
  std::vector<float> out(static_cast<std::size_t>(copies * kPeriodSamples + 16));
  SRC_DATA data{};
  data.data_in = in.data();
  data.input_frames = static_cast<long>(in.size());
  data.data_out = out.data();
  data.output_frames = static_cast<long>(out.size());
  data.src_ratio = ratio;
  if (const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, 1)) throw std::runtime_error(src_strerror(error));
  const int64_t first = sides * kPeriodSamples;
  if (data.output_frames_gen < first + kPeriodSamples) throw std::runtime_error("libsamplerate gave too few samples");
  // All or nothing: the signal changes only once every value fits.
  std::vector<double> values(kPeriodSamples);
  for (std::size_t j = 0; j < values.size(); ++j) {
    values[j] = static_cast<double>(out[static_cast<std::size_t>(first) + j]) * scale;
    if (!std::isfinite(values[j])) throw EOverflow();
  }
  for (int i = 1; i <= kPeriodSamples; ++i) signal[i] = values[static_cast<std::size_t>(i - 1)];
}

Document DocumentOfSignal(const TSampleArray& signal) {
  Document document;
  for (int i = 1; i <= kPeriodSamples; ++i) document.Signal[i] = signal[i];
  document.Spectrum = document.Signal;
  RealFFT(document.Spectrum, kPeriodSamples / 2, +1);
  return document;
}

}  // namespace fourier
