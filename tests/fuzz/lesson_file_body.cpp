// The lesson file's core (session/lesson_file.hpp) under any fields: the JSON reader's output
// as the bytes decode it. A lesson it accepts must hold only finite values and come back from
// its own fields bit for bit; the hexadecimal digits of any text must read back as written.

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_targets.hpp"
#include "session/lesson_file.hpp"

namespace fourier::fuzz {
namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "fuzz target lesson_file: %s\n", what);
  std::abort();
}

// Reads the bytes in order; zeros once they run out.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  uint8_t Byte() { return pos < size ? data[pos++] : 0; }
  uint64_t Bits(int count) {
    uint64_t value = 0;
    for (int k = 0; k < count; ++k) value |= uint64_t{Byte()} << (8 * k);
    return value;
  }
  // A text of up to 20 bytes as they come.
  std::string Text() {
    std::string text;
    for (int n = Byte() % 21; n > 0; --n) text += static_cast<char>(Byte());
    return text;
  }
};

// A field that is absent, mistyped or present (mostly present, so the checks go deep).
template <class T, class Make>
Field<T> FieldOf(Bytes& in, Make make) {
  switch (in.Byte() % 8) {
    case 0: return {};
    case 1: return Field<T>::Mistyped();
    default: return Field<T>::Of(make());
  }
}

// A list of 0..300 items, mostly the digits of a double's bits (finite or not), some any text
// or no string at all.
StringList ListOf(Bytes& in) {
  StringList list;
  const int count = in.Byte() % 4 == 0 ? static_cast<int>(in.Bits(2) % 301) : kLessonValues;
  for (int k = 0; k < count; ++k) {
    const uint8_t kind = in.Byte() % 16;
    if (kind == 0) {
      list.Items.emplace_back(std::nullopt);
    } else if (kind == 1) {
      list.Items.emplace_back(in.Text());
    } else {
      list.Items.emplace_back(HexOfDouble(std::bit_cast<double>(in.Bits(8))));
    }
  }
  return list;
}

}  // namespace

void FuzzLessonFile(const uint8_t* data, size_t size) {
  Bytes in{data, size};
  // The digits of any text read back as written, in lowercase.
  const std::string text = in.Text();
  if (const std::optional<double> value = DoubleOfHex(text)) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    if (HexOfDouble(*value) != lower) Broken("the digits of a double do not read back");
  }

  LessonFields fields;
  fields.Object = in.Byte() % 16 != 0;
  fields.Format = FieldOf<std::string>(in, [&] { return in.Byte() % 4 == 0 ? in.Text() : std::string(kLessonFormat); });
  fields.Version = FieldOf<double>(in, [&] { return in.Byte() % 4 == 0 ? std::bit_cast<double>(in.Bits(8)) : 1.0; });
  fields.Zeroed = FieldOf<bool>(in, [&] { return in.Byte() % 2 == 0; });
  fields.Signal = FieldOf<StringList>(in, [&] { return ListOf(in); });
  fields.Spectrum = FieldOf<StringList>(in, [&] { return ListOf(in); });
  const char* const waveforms[] = {"sine", "square", "impulses"};
  fields.Waveform = FieldOf<std::string>(in, [&] {
    const uint8_t pick = in.Byte() % 4;
    return pick < 3 ? std::string(waveforms[pick]) : in.Text();
  });
  fields.Position = FieldOf<double>(in, [&] {
    return in.Byte() % 4 == 0 ? std::bit_cast<double>(in.Bits(8)) : static_cast<double>(in.Byte() % 101);
  });
  const char* const views[] = {"amplitude", "phase", "decibel"};
  fields.View = FieldOf<std::string>(in, [&] {
    const uint8_t pick = in.Byte() % 4;
    return pick < 3 ? std::string(views[pick]) : in.Text();
  });

  const auto read = LessonOf(fields);
  const SavedLesson* lesson = std::get_if<SavedLesson>(&read);
  if (lesson == nullptr) return;
  for (int i = 1; i <= TSampleArray::kHigh; ++i) {
    const bool inside = i <= kLessonValues;
    for (const double value : {lesson->Document.Signal[i], lesson->Document.Spectrum[i]}) {
      if (inside && !std::isfinite(value)) Broken("a lesson was accepted with a value that is not finite");
      if (!inside && std::bit_cast<uint64_t>(value) != 0) Broken("a lesson has values past element 256");
    }
  }
  const int32_t position = lesson->Generator.Position.value();
  if (position < 0 || position > 100) Broken("a lesson was accepted with the scroll bar outside 0..100");
  if (lesson->Generator.Sine + lesson->Generator.Square + lesson->Generator.Impulses != 1) {
    Broken("a lesson's generator has not exactly one waveform");
  }
  const auto again = LessonOf(FieldsOf(*lesson));
  const SavedLesson* back = std::get_if<SavedLesson>(&again);
  if (back == nullptr) Broken("a lesson's own fields are refused");
  if (std::memcmp(&back->Document, &lesson->Document, sizeof(Document)) != 0 ||
      back->Generator.Position != lesson->Generator.Position || back->Generator.Square != lesson->Generator.Square ||
      back->Generator.Impulses != lesson->Generator.Impulses || back->View != lesson->View) {
    Broken("a lesson does not come back from its own fields");
  }
}

}  // namespace fourier::fuzz
