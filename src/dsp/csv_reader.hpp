#pragma once

// Reading a column of values from CSV text: one column of numbers, with or without a header
// line, or the column named "value" of a table with a header (the program's own export,
// dsp/csv_table.hpp). Fields are separated by commas, or by semicolons or tabs when the first
// line has them (a spreadsheet's export in a locale with a decimal comma, which is then read
// as the decimal point). Blank lines are skipped; lines may end with "\r\n"; a UTF-8 byte
// order mark is ignored. Numbers are read as C++ from_chars reads them (a dot, an exponent, an
// optional sign), each to the nearest double, so the export's shortest texts read back bit for
// bit.

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace fourier {

// At most this many values are read (the longest period, dsp/period_signal.hpp).
inline constexpr int64_t kMaxCsvValues = 65536;

struct CsvProblem {
  enum class Kind {
    NotText,         // a control character (a binary file) on Line
    NoValues,        // no line with a value
    TooManyValues,   // more than kMaxCsvValues
    NoValueColumn,   // a header of several columns, none named "value"; or a first line of several numbers
    WrongFieldCount, // Line has Count fields where the header (or the first line) has another number
    NotANumber,      // the value on Line is not a number
    NotFinite,       // the value on Line is infinite, NaN or beyond a double's range
  };
  Kind What;
  int64_t Line = 0;  // from 1, counting every line of the text
  int64_t Count = 0;

  friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

// The values of the text's one column or its "value" column, in order.
std::variant<std::vector<double>, CsvProblem> ReadCsvValues(std::string_view text);

}  // namespace fourier
