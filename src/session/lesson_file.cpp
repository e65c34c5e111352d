/*
 * Converts between a SavedLesson and LessonFields, the typed fields of a lesson file, without
 * touching the file's text. Samples travel as the 16 hexadecimal digits of a double's bits, so
 * they come back bit for bit where decimal text might round. LessonOf checks the fields in a fixed
 * order and returns the first problem with its path; FieldsOf goes the other way, taking its words
 * from the tables LessonOf searches.
 */
#include "session/lesson_file.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace fourier {
namespace {

using Kind = LessonProblem::Kind;

// The order matters: LessonOf and WaveformName both use these positions as 0, 1 and 2.
constexpr std::string_view kWaveforms[] = {"sine", "square", "impulses"};
// Must follow the order of ChartView's values, since ViewName and LessonOf cast between the two.
constexpr std::string_view kViews[] = {"amplitude", "phase", "decibel"};

// Takes capitals too, though HexOfDouble writes small letters; -1 marks anything else.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The first problem of a field that must be present with its type.
template <class T>
std::optional<LessonProblem> Absent(const Field<T>& field, const char* path) {
  // Asked before the type, so that a field left out is reported as missing and not as one of the
  // wrong type.
  if (!field.Present) return LessonProblem{Kind::Missing, path};
  if (!field.OfType) return LessonProblem{Kind::WrongType, path};
  return std::nullopt;
}

// Elements 1..256 of `array` from the list, each 16 finite hexadecimal digits.
std::optional<LessonProblem> ReadValues(const Field<StringList>& field, const char* path, TSampleArray& array) {
  if (auto problem = Absent(field, path)) return problem;
  const auto& items = field.Value.Items;
  // The exact count is required before the loop, which indexes the list without further checks.
  // The problem carries the count found.
  if (items.size() != kLessonValues) {
    return LessonProblem{Kind::WrongCount, path, 0, static_cast<double>(items.size())};
  }
  for (int i = 1; i <= kLessonValues; ++i) {
    // The list counts from 0 and the array from 1; a problem names the position counted from 1. An
    // element without a string is reported like one with bad digits.
    const std::optional<std::string>& item = items[static_cast<std::size_t>(i - 1)];
    const std::optional<double> value = item ? DoubleOfHex(*item) : std::nullopt;
    if (!value) return LessonProblem{Kind::NotANumber, path, i};
    // 7ff0000000000000 is sixteen good digits but spells infinity, so it passes DoubleOfHex and is
    // refused here.
    if (!std::isfinite(*value)) return LessonProblem{Kind::NotFinite, path, i};
    array[i] = *value;
  }
  return std::nullopt;
}

// The index of `word` among `names`, or nothing.
template <std::size_t N>
std::optional<int> IndexOf(const std::string_view (&names)[N], const std::string& word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Element 0 of the array is not saved.
StringList HexList(const TSampleArray& array) {
  StringList list;
  for (int i = 1; i <= kLessonValues; ++i) list.Items.emplace_back(HexOfDouble(array[i]));
  return list;
}

}  // namespace

std::string HexOfDouble(double value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // memcpy rather than std::bit_cast, which the browser build's libc++ 14 does not have.
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string text(16, '0');
  for (int k = 0; k < 16; ++k) text[static_cast<std::size_t>(15 - k)] = kDigits[(bits >> (4 * k)) & 0xF];
  return text;
}

std::optional<double> DoubleOfHex(std::string_view text) {
  // Sixteen digits fill the 64 bits exactly, so the shifts below lose nothing.
  if (text.size() != 16) return std::nullopt;
  uint64_t bits = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    bits = bits << 4 | static_cast<uint64_t>(digit);
  }
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string_view WaveformName(const GeneratorControls& generator) {
  if (generator.Square) return kWaveforms[1];
  if (generator.Impulses) return kWaveforms[2];
  return kWaveforms[0];
}

std::string_view ViewName(ChartView view) { return kViews[static_cast<int>(view)]; }

std::variant<SavedLesson, LessonProblem> LessonOf(const LessonFields& fields) {
  // Comes first so that some other file is called no lesson, rather than a lesson with fields
  // missing.
  if (!fields.Object || !fields.Format.OfType || fields.Format.Value != kLessonFormat) {
    return LessonProblem{Kind::NotALesson, "format"};
  }
  if (auto problem = Absent(fields.Version, "version")) return *problem;
  const double version = fields.Version.Value;
  // The negated comparison also refuses NaN. 0 and 1.5 are bad versions; a whole number above
  // kLessonVersion gets its own answer below, before any other field is looked at.
  if (!(version >= 1) || version != std::floor(version)) return LessonProblem{Kind::BadVersion, "version", 0, version};
  if (version > kLessonVersion) return LessonProblem{Kind::NewerVersion, "version", 0, version};

  SavedLesson lesson;
  if (auto problem = Absent(fields.Zeroed, "document.zeroed")) return *problem;
  lesson.Document.Zeroed = fields.Zeroed.Value;
  if (auto problem = ReadValues(fields.Signal, "document.signal", lesson.Document.Signal)) return *problem;
  if (auto problem = ReadValues(fields.Spectrum, "document.spectrum", lesson.Document.Spectrum)) return *problem;

  if (auto problem = Absent(fields.Waveform, "generator.waveform")) return *problem;
  const std::optional<int> waveform = IndexOf(kWaveforms, fields.Waveform.Value);
  if (!waveform) return LessonProblem{Kind::UnknownValue, "generator.waveform"};
  // Sets one of these three flags and clears the other two, whatever their defaults.
  lesson.Generator.Sine = *waveform == 0;
  lesson.Generator.Square = *waveform == 1;
  lesson.Generator.Impulses = *waveform == 2;
  if (auto problem = Absent(fields.Position, "generator.position")) return *problem;
  const double position = fields.Position.Value;
  // The scroll bar's range; the comparisons are false for NaN.
  if (!(position >= 0 && position <= 100) || position != std::floor(position)) {
    return LessonProblem{Kind::UnknownValue, "generator.position", 0, position};
  }
  // Known to be whole and within 0 to 100 by now, so the cast is exact.
  lesson.Generator.Position = static_cast<int32_t>(position);

  if (auto problem = Absent(fields.View, "view")) return *problem;
  const std::optional<int> view = IndexOf(kViews, fields.View.Value);
  if (!view) return LessonProblem{Kind::UnknownValue, "view"};
  lesson.View = static_cast<ChartView>(*view);
  return lesson;
}

// Fills every field LessonOf asks for. The samples must be finite for the result to be read back,
// since HexOfDouble writes infinities and NaN without complaint.
LessonFields FieldsOf(const SavedLesson& lesson) {
  LessonFields fields;
  fields.Object = true;
  fields.Format = Field<std::string>::Of(std::string(kLessonFormat));
  fields.Version = Field<double>::Of(kLessonVersion);
  fields.Zeroed = Field<bool>::Of(lesson.Document.Zeroed);
  fields.Signal = Field<StringList>::Of(HexList(lesson.Document.Signal));
  fields.Spectrum = Field<StringList>::Of(HexList(lesson.Document.Spectrum));
  fields.Waveform = Field<std::string>::Of(std::string(WaveformName(lesson.Generator)));
  fields.Position = Field<double>::Of(lesson.Generator.Position.value());
  fields.View = Field<std::string>::Of(std::string(ViewName(lesson.View)));
  return fields;
}

}  // namespace fourier
