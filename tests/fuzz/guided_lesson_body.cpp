// The guided lesson reader (session/lesson.hpp) on any bytes, as the desktop reads each file of
// its lessons folders and the page its shipped lessons. It must return a lesson or a reason and
// never throw; a reason quotes at most a short excerpt, valid UTF-8 on one line; a lesson holds
// only what the reader's checks allow, and each of its conditions is checked against the
// lesson's state without a fault.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_targets.hpp"
#include "session/lesson.hpp"

namespace fourier::fuzz {
namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "fuzz target guided_lesson: %s\n", what);
  std::abort();
}

// The characters of text, or -1 unless it is valid UTF-8 without a control character (C0, DEL
// or C1): decoded code point by code point, overlong forms, surrogates and values past
// U+10FFFF refused.
long PrintableCharacters(std::string_view text) {
  long count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return -1;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next >> 6) != 0x2) return -1;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return -1;
    if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return -1;
    at += length;
  }
  return count;
}

bool Harmonic(int h) { return h >= 1 && h <= 127; }

}  // namespace

void FuzzGuidedLesson(const uint8_t* data, size_t size) {
  const auto parsed = ParseLesson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto* error = std::get_if<LessonError>(&parsed)) {
    if (error->Reason == nullptr || error->Step < 0)
      Broken("a refusal without its reason or with a step before the first");
    // 200 characters of the parser's words at most, then an ellipsis.
    const long characters = PrintableCharacters(error->Detail);
    if (characters < 0) Broken("a refusal quotes what is not one line of valid UTF-8");
    if (characters > 201) Broken("a refusal quotes more than a short excerpt");
    return;
  }
  const Lesson& lesson = std::get<Lesson>(parsed);
  if (lesson.Title.empty() || lesson.Steps.empty()) Broken("a lesson without a title or steps");

  // A square wave of period 256, its harmonics and their phases there to be checked.
  Document document;
  for (int i = 1; i <= 256; ++i) document.Signal[i] = i <= 128 ? 1.0 : -1.0;
  const GeneratorControls generator{100, false, true, false};
  for (const LessonStep& step : lesson.Steps) {
    if (step.Text.empty()) Broken("a step without a text");
    if (!step.Control.empty() &&
        std::find(LessonControls().begin(), LessonControls().end(), step.Control) == LessonControls().end()) {
      Broken("a step names a control the window does not have");
    }
    const LessonCondition& c = step.Until;
    for (const int h : c.Present) {
      if (!Harmonic(h)) Broken("a condition on a harmonic outside 1..127");
    }
    for (const int h : c.Absent) {
      if (!Harmonic(h)) Broken("a condition on a harmonic outside 1..127");
    }
    if (c.Phase && !Harmonic(c.Phase->Harmonic)) Broken("a phase condition on a harmonic outside 1..127");
    if (c.Period && !(*c.Period > 0)) Broken("a condition on a period that is not positive");
    for (const ChartView view : {ChartView::Amplitude, ChartView::Phase}) {
      Holds(c, LessonState{document, generator, view, WindowFunction::Rectangular, false});
    }
  }
}

}  // namespace fourier::fuzz
