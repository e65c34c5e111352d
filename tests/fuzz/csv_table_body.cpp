// The CSV table (dsp/csv_table.hpp) of any document, read back field by field and checked
// against the signal and the direct sum of the transform's definition.

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "dsp/csv_table.hpp"
#include "dsp/harmonics.hpp"
#include "fuzz/byte_reader.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "fuzz/signal_input.hpp"
#include "platform/errors.hpp"

namespace fourier::fuzz {
namespace {

constexpr const char* kTarget = "csv_table";
constexpr int kSamples = 256;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A field that is a number and nothing else, as numpy reads it ("inf" and "nan" too).
double NumberIn(std::string_view field) {
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) Broken(kTarget, "a field is not a number");
  return value;
}

bool SameNumber(double a, double b) { return std::isnan(a) ? std::isnan(b) : BitsOf(a) == BitsOf(b); }

// F_h = sum_j x_j exp(+2 pi i h j / 256), summed directly in extended precision.
struct Sum {
  long double re = 0, im = 0;
};
using Samples = std::array<long double, kSamples>;
Sum DirectSum(const Samples& x, int h) {
  // The unit circle at 256 points, once.
  static const auto circle = [] {
    std::array<Sum, kSamples> points;
    for (int m = 0; m < kSamples; ++m) {
      const long double theta = 2 * std::numbers::pi_v<long double> * m / kSamples;
      points[static_cast<size_t>(m)] = {std::cos(theta), std::sin(theta)};
    }
    return points;
  }();
  Sum f;
  for (size_t j = 0; j < kSamples; ++j) {
    const Sum& w = circle[static_cast<size_t>(h) * j % kSamples];
    f.re += x[j] * w.re;
    f.im += x[j] * w.im;
  }
  return f;
}

struct Row {
  double value, period, re, im, magnitude, amplitude;
  std::optional<double> degrees;  // none where the readout shows no phase
};

Row ReadRow(std::string_view line, int j) {
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() != 9) Broken(kTarget, "a row does not have 9 fields");
  const std::string index = std::to_string(j);
  if (fields[0] != index || fields[2] != index) Broken(kTarget, "a row's sample or harmonic is not its index");
  return {NumberIn(fields[1]),
          NumberIn(fields[3]),
          NumberIn(fields[4]),
          NumberIn(fields[5]),
          NumberIn(fields[6]),
          NumberIn(fields[7]),
          fields[8].empty() ? std::nullopt : std::optional<double>(NumberIn(fields[8]))};
}

// Each harmonic's parts against the direct sum, its magnitude, amplitude and phase against its
// parts; `peak` is the tallest amplitude of harmonics 1..127.
void CheckHarmonic(const Row& row, int h, const Sum& exact, long double scale, double peak) {
  // The transform's rounding grows with the sum of the magnitudes; the absolute term covers
  // the denormals.
  const long double tolerance = 1e-12L * scale + 1e-300L;
  if (std::fabs(row.re - exact.re) > tolerance || std::fabs(row.im - exact.im) > tolerance) {
    Broken(kTarget, "re and im are not the transform of the values");
  }
  const long double magnitude =
      std::sqrt(static_cast<long double>(row.re) * row.re + static_cast<long double>(row.im) * row.im);
  if (std::fabs(row.magnitude - magnitude) > 4 * DBL_EPSILON * magnitude + 1e-320L)
    Broken(kTarget, "the magnitude is not |re + i im|");
  // A component A cos(...) gives a magnitude of 128 A, or 256 A for the mean and harmonic 128.
  const double share = h == 0 || h == kSamples / 2 ? kSamples : kSamples / 2;
  if (!SameNumber(row.amplitude, row.magnitude / share)) Broken(kTarget, "the amplitude is not the magnitude's share");
  if (row.degrees.has_value() != (row.amplitude > peak * kLeastPhasedAmplitude)) {
    Broken(kTarget, "a phase is given where the readout shows none, or missing where it shows one");
  }
  if (!row.degrees) return;
  if (!(*row.degrees >= -180 && *row.degrees <= 180)) Broken(kTarget, "a phase lies outside -180..180");
  const long double wanted = std::atan2(-static_cast<long double>(row.im), row.re) * 180 / std::numbers::pi_v<long double>;
  if (std::fabs(std::remainder(*row.degrees - wanted, 360.0L)) > 1e-9L)
    Broken(kTarget, "the phase is not atan2(-im, re)");
}

}  // namespace

void FuzzCsvTable(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  Document document;
  document.Zeroed = (in.Byte() & 1) != 0;
  DecodeSignal(in, document.Signal);
  FillCyclic(document.Spectrum, in.Doubles(TSampleArray::kHigh));  // the table ignores it
  const Document given = document;

  std::string csv;
  try {
    csv = DocumentCsv(document);
  } catch (const EFourierError&) {
    return;
  }
  if (!SameDocument(document, given)) Broken(kTarget, "writing the table changed the document");

  if (csv.empty() || csv.back() != '\n' || csv.find('\r') != std::string::npos) {
    Broken(kTarget, "the table's lines do not all end with \\n");
  }
  const std::vector<std::string_view> lines = Split(std::string_view(csv).substr(0, csv.size() - 1), '\n');
  if (lines.size() != kSamples + 1) Broken(kTarget, "the table is not a header and 256 rows");
  if (lines[0] != "sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg")
    Broken(kTarget, "the header line");

  bool finite = true;
  long double scale = 0;
  Samples x;
  for (int j = 0; j < kSamples; ++j) {
    x[static_cast<size_t>(j)] = document.Signal[j + 1];
    finite = finite && std::isfinite(x[static_cast<size_t>(j)]);
    scale += std::fabs(x[static_cast<size_t>(j)]);
  }
  std::vector<Row> rows;
  for (int j = 0; j < kSamples; ++j) {
    rows.push_back(ReadRow(lines[static_cast<size_t>(j) + 1], j));
    const Row& row = rows.back();
    if (!SameNumber(row.value, document.Signal[j + 1])) Broken(kTarget, "a value does not read back as its sample");
    if (!SameNumber(row.period, j == 0 ? INFINITY : 256.0 / j)) Broken(kTarget, "a period is not 256 / h");
  }
  double peak = 0;
  for (int h = 1; h < kSamples / 2; ++h) peak = std::max(peak, rows[static_cast<size_t>(h)].amplitude);
  // Rows above 128 are checked as mirror images below.
  for (int j = 0; finite && j <= kSamples / 2; ++j)
    CheckHarmonic(rows[static_cast<size_t>(j)], j, DirectSum(x, j), scale, peak);
  // Real samples: F_0 and F_128 are real, and F_h = conj(F_{256-h}) bit for bit.
  if (rows[0].im != 0 || rows[128].im != 0) Broken(kTarget, "the mean or the highest harmonic has an imaginary part");
  for (int h = 129; h < kSamples; ++h) {
    const Row& mirror = rows[static_cast<size_t>(kSamples - h)];
    if (!SameNumber(rows[h].re, mirror.re) || !SameNumber(rows[h].im, -mirror.im)) {
      Broken(kTarget, "a row above 128 is not the mirror image of its harmonic");
    }
    if (!SameNumber(rows[h].amplitude, mirror.amplitude) || rows[h].degrees.has_value() != mirror.degrees.has_value()) {
      Broken(kTarget, "a mirror image's amplitude or phase differs from its harmonic's");
    }
  }
}

}  // namespace fourier::fuzz
