#include "dsp/csv_reader.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace fourier {
namespace {

using Kind = CsvProblem::Kind;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Calls visit(k, field) for the line's fields k = 0, 1, ..., trimmed, and returns their count.
// Nothing is kept: a line of a million commas costs no more memory than a line of one field.
template <class Visit>
std::size_t ForEachField(std::string_view line, char separator, Visit&& visit) {
  for (std::size_t k = 0, from = 0;; ++k) {
    const std::size_t at = line.find(separator, from);
    visit(k, Trimmed(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
    if (at == std::string_view::npos) return k + 1;
    from = at + 1;
  }
}

// A number, all of the field; `decimalComma` reads "1,5" as 1.5. Nothing unless it is one.
struct Number {
  double value = 0;
  bool finite = true;
};
std::optional<Number> NumberOf(std::string_view field, bool decimalComma) {
  std::string text(field);
  if (decimalComma) {
    for (char& c : text) c = c == ',' ? '.' : c;
  }
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars reads a minus but no plus: one plus is taken off, and no other sign may follow.
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin != end && (*begin == '-' || *begin == '+')) return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  Number number;
  const auto [ptr, error] = std::from_chars(begin, end, number.value);
  if (ptr != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too small even for a subnormal: zero of its sign, as a double nearest to it is. Beyond a
    // double's range it is not finite. A negative exponent, or no whole part, tells which.
    const std::string_view digits(begin, static_cast<std::size_t>(end - begin));
    const std::size_t e = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(digits.front() == '-' ? 1 : 0, e == std::string_view::npos ? std::string_view::npos : e - (digits.front() == '-' ? 1 : 0));
    const bool small = e != std::string_view::npos ? digits.substr(e + 1).starts_with('-')
                                                   : mantissa.substr(0, mantissa.find('.')).find_first_not_of('0') == std::string_view::npos;
    if (!small) {
      number.finite = false;
    } else {
      number.value = digits.front() == '-' ? -0.0 : 0.0;
    }
  } else if (error != std::errc()) {
    return std::nullopt;
  } else {
    number.finite = std::isfinite(number.value);
  }
  return number;
}

}  // namespace

std::variant<std::vector<double>, CsvProblem> ReadCsvValues(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The lines, numbered from 1, blank ones left out.
  struct Line {
    int64_t number;
    std::string_view text;
  };
  std::vector<Line> lines;
  int64_t number = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t at = text.find('\n', from);
    if (at == std::string_view::npos) at = text.size();
    std::string_view line = text.substr(from, at - from);
    from = at + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    for (const char c : line) {
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return CsvProblem{Kind::NotText, number};
    }
    if (Trimmed(line).empty()) continue;
    // A header and one line more than may be read: enough to tell that there are too many.
    if (static_cast<int64_t>(lines.size()) > kMaxCsvValues + 1) return CsvProblem{Kind::TooManyValues};
    lines.push_back({number, line});
  }
  if (lines.empty()) return CsvProblem{Kind::NoValues};

  const std::string_view first = lines.front().text;
  const char separator = first.find(';') != std::string_view::npos    ? ';'
                         : first.find('\t') != std::string_view::npos ? '\t'
                                                                      : ',';
  const bool decimalComma = separator != ',';
  bool header = false;
  std::size_t found = std::string_view::npos;  // the last field named "value"
  const std::size_t columns = ForEachField(first, separator, [&](std::size_t k, std::string_view field) {
    header = header || !NumberOf(field, decimalComma);
    if (field == "value") found = k;
  });
  std::size_t column = 0;
  if (header) {
    if (found == std::string_view::npos && columns != 1) return CsvProblem{Kind::NoValueColumn, lines.front().number};
    column = found == std::string_view::npos ? 0 : found;
  } else if (columns != 1) {
    return CsvProblem{Kind::NoValueColumn, lines.front().number};
  }

  std::vector<double> values;
  for (std::size_t k = header ? 1 : 0; k < lines.size(); ++k) {
    std::string_view field;
    const std::size_t count = ForEachField(lines[k].text, separator, [&](std::size_t j, std::string_view f) {
      if (j == column) field = f;
    });
    if (count != columns) return CsvProblem{Kind::WrongFieldCount, lines[k].number, static_cast<int64_t>(count)};
    const std::optional<Number> value = NumberOf(field, decimalComma);
    if (!value) return CsvProblem{Kind::NotANumber, lines[k].number};
    if (!value->finite) return CsvProblem{Kind::NotFinite, lines[k].number};
    values.push_back(value->value);
  }
  if (values.empty()) return CsvProblem{Kind::NoValues};
  if (static_cast<int64_t>(values.size()) > kMaxCsvValues) {
    return CsvProblem{Kind::TooManyValues, 0, static_cast<int64_t>(values.size())};
  }
  return values;
}

}  // namespace fourier
