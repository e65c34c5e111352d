// Reading a column of values: the program's own export reads back bit for bit, a plain column
// and a spreadsheet's export read as a user means them, and each kind of bad text is named
// with its line.

#include "dsp/csv_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "dsp/csv_table.hpp"
#include "dsp/fft.hpp"

namespace fourier {
namespace {

using Kind = CsvProblem::Kind;

TEST(CsvReader, TheProgramsExportReadsBackToTheSameSignalBitForBit) {
  Document document;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = std::sin(i * 1.7) / 3 + i * 1e-7;
  document.Signal[1] = -0.0;
  document.Signal[2] = std::numeric_limits<double>::denorm_min();
  document.Signal[3] = -std::numeric_limits<double>::min();
  document.Signal[4] = 1e300;  // the transform still fits
  document.Spectrum = document.Signal;
  RealFFT(document.Spectrum, 128, +1);
  const auto read = ReadCsvValues(DocumentCsv(document));
  ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read));
  const auto& values = std::get<std::vector<double>>(read);
  ASSERT_EQ(values.size(), 256u);
  EXPECT_EQ(std::memcmp(values.data(), &document.Signal[1], 256 * sizeof(double)), 0);
}

struct GoodCase {
  const char* name;
  std::string text;
  std::vector<double> values;
  friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
};

class CsvGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(CsvGoodTest, ReadsTheValuesAsMeant) {
  const auto read = ReadCsvValues(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read)) << static_cast<int>(std::get<CsvProblem>(read).What);
  EXPECT_EQ(std::get<std::vector<double>>(read), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvGoodTest,
    testing::Values(GoodCase{"OneColumn", "1\n2.5\n-3e2\n", {1, 2.5, -300}},
                    GoodCase{"HeaderAndWindowsLineEnds", "x\r\n1\r\n+2\r\n", {1, 2}},
                    GoodCase{"ByteOrderMarkBlankLinesAndSpaces", "\xEF\xBB\xBF\n 1 \n\n\t2\n\n", {1, 2}},
                    GoodCase{"NoFinalLineEnd", "0.125\n-0", {0.125, -0.0}},
                    GoodCase{"ValueColumnOfATable", "t,value,note\n0,1.5,a\n1,-2,b\n", {1.5, -2}},
                    // A spreadsheet in a Polish locale: semicolons and decimal commas.
                    GoodCase{"SemicolonsAndDecimalCommas", "czas;value\n0;1,5\n1;-0,25\n", {1.5, -0.25}},
                    GoodCase{"Tabs", "a\tvalue\n0\t3\n", {3}},
                    // Below the smallest subnormal a number reads as zero, as a double must.
                    GoodCase{"Underflow", "1e-400\n", {0}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string text;
  CsvProblem problem;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class CsvBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(CsvBadTest, NamesWhatIsWrongAndWhere) {
  const auto read = ReadCsvValues(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<CsvProblem>(read));
  const CsvProblem& got = std::get<CsvProblem>(read);
  EXPECT_EQ(got.What, GetParam().problem.What);
  EXPECT_EQ(got.Line, GetParam().problem.Line);
  EXPECT_EQ(got.Count, GetParam().problem.Count);
}

std::string Lines(int64_t count) {
  std::string text;
  for (int64_t k = 0; k < count; ++k) text += "1\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvBadTest,
    testing::Values(
        BadCase{"Empty", "", {Kind::NoValues}},
        BadCase{"OnlyBlankLines", "\n \r\n\t\n", {Kind::NoValues}},
        BadCase{"OnlyAHeader", "value\n", {Kind::NoValues}},
        BadCase{"TextAmongTheNumbers", "1\n2\nabc\n4\n", {Kind::NotANumber, 3}},
        BadCase{"HalfANumber", "1\n2.5x\n", {Kind::NotANumber, 2}},
        // A number has one sign at most: a plus, which from_chars does not read, is taken off
        // once, and what follows must be a number without one.
        BadCase{"PlusMinus", "1\n+-1\n", {Kind::NotANumber, 2}},
        BadCase{"MinusPlus", "1\n-+1\n", {Kind::NotANumber, 2}},
        BadCase{"PlusPlus", "1\n++1\n", {Kind::NotANumber, 2}},
        BadCase{"PlusMinusWithADecimalComma", "a;value\n0;+-1,5\n", {Kind::NotANumber, 2}},
        BadCase{"AnEmptyValue", "t,value\n0,\n", {Kind::NotANumber, 2}},
        BadCase{"NaN", "1\nnan\n", {Kind::NotFinite, 2}},
        BadCase{"Infinity", "x\n-inf\n", {Kind::NotFinite, 2}},
        BadCase{"BeyondADouble", "1\n1e309\n", {Kind::NotFinite, 2}},
        BadCase{"SeveralColumnsWithoutAValueColumn", "a,b\n1,2\n", {Kind::NoValueColumn, 1}},
        BadCase{"SeveralNumbersOnTheFirstLine", "1,2\n3,4\n", {Kind::NoValueColumn, 1}},
        BadCase{"ARowShortOfFields", "t,value,x\n0,1,2\n1,2\n", {Kind::WrongFieldCount, 3, 2}},
        BadCase{"ABinaryFile", std::string("RIFF\0\0\0\0WAVE", 12), {Kind::NotText, 1}},
        BadCase{"TooMany", Lines(kMaxCsvValues + 1), {Kind::TooManyValues, 0, kMaxCsvValues + 1}},
        BadCase{"FarTooMany", Lines(3 * kMaxCsvValues), {Kind::TooManyValues}},
        // A line of a million commas: a header of a million empty fields, none named "value";
        // or a row of a million and one fields under a header of one.
        BadCase{"AHeaderOfAMillionEmptyFields", std::string(1000000, ','), {Kind::NoValueColumn, 1}},
        BadCase{"ARowOfAMillionAndOneFields", "value\n" + std::string(1000000, ','),
                {Kind::WrongFieldCount, 2, 1000001}}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The bytes operator new hands out while a count is open, in this test program: how much
// memory the reader takes, measured without timing.
std::size_t gAllocated = 0;
bool gCounting = false;

class AllocationCount {
 public:
  AllocationCount() {
    gAllocated = 0;
    gCounting = true;
  }
  ~AllocationCount() { gCounting = false; }
  std::size_t Bytes() const { return gAllocated; }
};

// A line of many commas is many empty fields, each of which the reader once kept as a view of
// 16 bytes: 100 MB of commas took 1.6 GB before the header was refused. Refused now without
// keeping them, it takes less than the text itself, whatever its length.
TEST(CsvReader, ALineOfManyFieldsIsRefusedInLessMemoryThanItsText) {
  for (const std::string& text : {std::string(4000000, ','), "value\n1\n" + std::string(4000000, ',')}) {
    std::size_t bytes = 0;
    bool refused = false;
    {
      const AllocationCount count;
      refused = std::holds_alternative<CsvProblem>(ReadCsvValues(text));
      bytes = count.Bytes();
    }
    EXPECT_TRUE(refused);
    EXPECT_LT(bytes, text.size()) << text.substr(0, 8);
  }
}

TEST(CsvReader, TheLongestColumnIsRead) {
  const auto read = ReadCsvValues(Lines(kMaxCsvValues));
  ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read));
  EXPECT_EQ(std::get<std::vector<double>>(read).size(), static_cast<std::size_t>(kMaxCsvValues));
}

}  // namespace
}  // namespace fourier

// Counts into AllocationCount above: the arrays' forms and nothrow new call these in the
// standard library. GCC takes free() in a replaced delete for a mismatch; new here is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (fourier::gCounting) fourier::gAllocated += size;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
