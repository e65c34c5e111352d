// The CSV reader (dsp/csv_reader.hpp) on any text, and what the window then does with the
// values: resampled to 256 and transformed. Values it accepts must be finite and from 1 to
// kMaxCsvValues of them, written back with to_chars they must read as the same bits, and the
// signal made of them is finite or refused with one of the runtime's errors.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dsp/csv_reader.hpp"
#include "dsp/period_signal.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "platform/errors.hpp"

namespace fourier::fuzz {
namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "fuzz target csv_reader: %s\n", what);
  std::abort();
}

}  // namespace

void FuzzCsvReader(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadCsvValues(text);
  const auto* values = std::get_if<std::vector<double>>(&read);
  if (values == nullptr) {
    const CsvProblem& problem = std::get<CsvProblem>(read);
    if (problem.Line < 0) Broken("a problem on a line before the first");
    return;
  }
  if (values->empty() || static_cast<int64_t>(values->size()) > kMaxCsvValues) Broken("a count out of range");

  // The export writes shortest texts; they read back as the very bits.
  std::string column = "value\n";
  for (const double value : *values) {
    if (!std::isfinite(value)) Broken("a value that is not finite was accepted");
    char digits[32];
    column.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    column += '\n';
  }
  const auto again = ReadCsvValues(column);
  const auto* back = std::get_if<std::vector<double>>(&again);
  if (back == nullptr || back->size() != values->size()) Broken("the values written back are not read back");
  for (size_t k = 0; k < values->size(); ++k) {
    if (std::bit_cast<uint64_t>((*back)[k]) != std::bit_cast<uint64_t>((*values)[k])) {
      Broken("a value written back reads as other bits");
    }
  }

  TSampleArray signal;
  try {
    ResamplePeriod(*values, signal);
    const Document document = DocumentOfSignal(signal);
    for (int i = 1; i <= 256; ++i) {
      if (!std::isfinite(document.Signal[i]) || !std::isfinite(document.Spectrum[i])) {
        Broken("a document that is not finite was made");
      }
    }
  } catch (const EFourierError&) {
    // Values too large for a signal or its transform: refused, as the window refuses them.
  }
}

}  // namespace fourier::fuzz
