/*
 * Turns the JSON text of a lesson into a Lesson, and tells whether a step's condition holds for
 * the session's state. ParseLesson limits size and nesting, then LessonOf walks the parsed tree
 * and hands each "until" to ConditionOf. The helpers report a fault by throwing through Fail, and
 * ParseLesson turns that into the LessonError it returns, so the first fault found ends the work.
 * Holds runs apart from parsing: it compares the plain settings first and transforms the signal
 * only for a condition that names harmonics or a phase.
 */
#include "session/lesson.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "plot/spectrum_chart.hpp"

namespace fourier {
namespace {

using Json = nlohmann::json;

// The number of bytes of the UTF-8 character text starts with; 0 for a byte that starts none.
std::size_t CharacterLength(std::string_view text) {
  // A byte past the end reads as 0, which lies in no continuation range, so a character cut off by
  // the end of the text counts as invalid without a length check of its own.
  const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const auto follows = [&](std::size_t k, unsigned low, unsigned high) { return byte(k) >= low && byte(k) <= high; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms of ASCII, so they fall through to 0, as does a
  // continuation byte standing alone.
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // Neither an overlong form (E0) nor a surrogate (ED).
    const bool second = lead == 0xE0   ? follows(1, 0xA0, 0xBF)
                        : lead == 0xED ? follows(1, 0x80, 0x9F)
                                       : follows(1, 0x80, 0xBF);
    return second && follows(2, 0x80, 0xBF) ? 3 : 0;
  }
  // F0 needs a second byte from 90 up, or the form is overlong; F4 one up to 8F, as F4 90 would
  // already be U+110000, past the last code point.
  if (lead >= 0xF0 && lead <= 0xF4) {
    const bool second = lead == 0xF0   ? follows(1, 0x90, 0xBF)
                        : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                       : follows(1, 0x80, 0xBF);
    return second && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// The first `characters` characters of text, then "…" where it goes on, on one line of valid
// UTF-8: a byte that starts no character and a control character each become U+FFFD. A file's
// names and values are quoted so: they may be a mebibyte long, or anything but text.
std::string Excerpt(std::string_view text, std::size_t characters) {
  std::string out;
  std::size_t taken = 0;
  for (std::size_t at = 0; at < text.size(); ++taken) {
    // Tested before a character is taken, so a text of exactly 40 characters with a limit of 40
    // comes back whole, without "…".
    if (taken == characters) return out + "…";
    const std::size_t length = CharacterLength(text.substr(at));
    const auto lead = static_cast<unsigned char>(text[at]);
    // One-byte controls are those below 20 and 7F; the two-byte ones are C2 80 to C2 9F. Line
    // breaks are among them, which keeps the result on one line.
    const bool control = (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
                         (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0);
    if (length == 0 || control) {
      out += "\uFFFD";
      // Moves on by at least one byte, or an invalid byte of length 0 would hold the loop forever.
      // A two-byte control is passed whole and leaves a single U+FFFD.
      at += std::max<std::size_t>(length, 1);
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

// A name or value quoted in a reason, and the parser's words about a fault, in characters.
constexpr std::size_t kQuoted = 40;
constexpr std::size_t kParserWords = 200;

// Containers within containers, the lesson's own object counted. A lesson needs six (the
// lesson, its steps, a step, "until", "phase_away" and a list of harmonics); a file far deeper
// is no lesson, and a recursive walk of it would overflow the stack.
constexpr int kDeepest = 32;

// What Fail throws and ParseLesson catches. It is no Json::exception, so the handler for the
// parser's errors does not take it and the step and reason arrive unchanged.
struct Fault {
  LessonError Error;
};

// Never returns, so callers may rely on a check once they are past it, and Named can end on it
// without a return. The reason is kept as a pointer and must outlive the error, as a literal does;
// the detail is copied, so it may view a temporary.
[[noreturn]] void Fail(const char* reason, int step = 0, std::string_view detail = {}) {
  throw Fault{{reason, step, Excerpt(detail, kQuoted)}};
}

// A value as a reason quotes it: a string or a number as written, a list or an object by its
// brackets alone (never walked).
std::string Written(const Json& value) {
  // A string is taken by its contents, since dump() would add quotes and escapes. Numbers,
  // booleans and null reach the dump() at the end.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) return "[…]";
  if (value.is_object()) return "{…}";
  return value.dump();
}

// A harmonic 1..127, or a list of them.
std::vector<int> Harmonics(const Json& value, int step, const std::string& name) {
  std::vector<int> list;
  // A number with a fraction part, even 3.0, is not an integer to the parser and is refused. An
  // unsigned value too large for int64_t turns negative in the conversion, so it fails the lower
  // bound.
  const auto one = [&](const Json& h) {
    if (!h.is_number_integer() || h.get<int64_t>() < 1 || h.get<int64_t>() > 127) {
      Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
    }
    list.push_back(static_cast<int>(h.get<int64_t>()));
  };
  // Order and repeats are kept, and an empty list gives an empty result, which Holds treats like a
  // condition left out.
  if (value.is_array()) {
    for (const Json& h : value) one(h);
  } else {
    one(value);
  }
  return list;
}

// Looks a word up in a table of names, matching case exactly. A value that is not a string and a
// word not in the table end in the same fault.
template <class T, std::size_t N>
T Named(const Json& value, const std::pair<const char*, T> (&names)[N], int step, const std::string& name) {
  if (value.is_string()) {
    for (const auto& [text, meaning] : names) {
      if (value.get<std::string>() == text) return meaning;
    }
  }
  Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
}

// Each member of "until" sets one field; the fields not named stay unset, and Holds passes over
// them. An unknown name is a fault rather than ignored, so a misspelt condition can't leave a step
// waiting on less than its author wrote.
LessonCondition ConditionOf(const Json& until, int step) {
  LessonCondition c;
  if (!until.is_object()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: „until” nie jest obiektem"), step);
  // Always throws, through Fail, so the lines after a check may read the value as the type it
  // tested.
  const auto bad = [&](const std::string& name) {
    Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
  };
  for (const auto& [name, value] : until.items()) {
    if (name == "zeroed" || name == "leaks") {
      if (!value.is_boolean()) bad(name);
      (name == "zeroed" ? c.Zeroed : c.Leaks) = value.get<bool>();
    } else if (name == "waveform") {
      // Each word maps to itself: the table only limits the choice, and Holds compares the same
      // five words with the generator's flags.
      static const std::pair<const char*, std::string> kWaves[] = {
          {"sine", "sine"}, {"square", "square"}, {"impulses", "impulses"}, {"sawtooth", "sawtooth"}, {"triangle", "triangle"}};
      c.Waveform = Named(value, kWaves, step, name);
    } else if (name == "period") {
      if (!value.is_number() || !(value.get<double>() > 0)) bad(name);
      c.Period = value.get<double>();
    } else if (name == "present") {
      c.Present = Harmonics(value, step, name);
    } else if (name == "absent") {
      c.Absent = Harmonics(value, step, name);
    } else if (name == "view") {
      static const std::pair<const char*, ChartView> kViews[] = {
          {"amplitude", ChartView::Amplitude}, {"phase", ChartView::Phase}, {"decibel", ChartView::Decibel}};
      c.View = Named(value, kViews, step, name);
    } else if (name == "window") {
      static const std::pair<const char*, WindowFunction> kWindows[] = {{"rectangular", WindowFunction::Rectangular},
                                                                        {"hann", WindowFunction::Hann},
                                                                        {"hamming", WindowFunction::Hamming},
                                                                        {"blackman", WindowFunction::Blackman}};
      c.Window = Named(value, kWindows, step, name);
    } else if (name == "phase_away") {
      // The contains() tests have to come first: operator[] on a const object requires the key to
      // exist. "harmonic" gets its type and range checked by Harmonics below.
      if (!value.is_object() || !value.contains("harmonic") || !value.contains("from") || !value.contains("by") ||
          !value["from"].is_number() || !value["by"].is_number()) {
        bad(name);
      }
      const std::vector<int> harmonic = Harmonics(value["harmonic"], step, name);
      if (harmonic.size() != 1) bad(name);  // one harmonic, a number or a list of one
      c.Phase = LessonCondition::PhaseAway{harmonic.front(), value["from"].get<double>(), value["by"].get<double>()};
    } else {
      Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznany warunek „%2”"), step, name);
    }
  }
  return c;
}

Lesson LessonOf(const Json& root) {
  if (!root.is_object()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "to nie jest obiekt lekcji"));
  // Unknown names are looked for before missing ones, so a misspelt "titel" is reported by its
  // name and not as a lesson without a title.
  for (const auto& [name, value] : root.items()) {
    if (name != "title" && name != "steps") Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "nieznane pole „%2”"), 0, name);
  }
  Lesson lesson;
  if (!root.contains("title") || !root["title"].is_string() || root["title"].get<std::string>().empty()) {
    Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "brak tytułu"));
  }
  lesson.Title = root["title"].get<std::string>();
  if (!root.contains("steps") || !root["steps"].is_array() || root["steps"].empty()) {
    Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "brak kroków"));
  }
  // Counts from 1 for the reader of the message; faults outside the steps carry 0.
  int number = 0;
  for (const Json& s : root["steps"]) {
    ++number;
    if (!s.is_object()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1 nie jest obiektem"), number);
    LessonStep step;
    for (const auto& [name, value] : s.items()) {
      if (name == "text") {
        if (!value.is_string() || value.get<std::string>().empty()) {
          Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: brak tekstu"), number);
        }
        step.Text = value.get<std::string>();
      } else if (name == "control") {
        const auto& known = LessonControls();
        if (!value.is_string() || std::find(known.begin(), known.end(), value.get<std::string>()) == known.end()) {
          // Quotes the value and not the field's name, through Written because it need not be a
          // string: 5 is quoted as 5, a list as […].
          Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznana kontrolka „%2”"), number, Written(value));
        }
        step.Control = value.get<std::string>();
      } else if (name == "until") {
        step.Until = ConditionOf(value, number);
      } else {
        Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznane pole „%2”"), number, name);
      }
    }
    // An empty "text" was refused in the loop, so this catches a step that has no "text" at all.
    if (step.Text.empty()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: brak tekstu"), number);
    lesson.Steps.push_back(std::move(step));
  }
  return lesson;
}

}  // namespace

// Asks whether a field is set, not what it holds: "zeroed": false is a condition. A field added to
// LessonCondition must be added here too, or a step asking for it alone would never hold.
bool LessonCondition::Empty() const {
  return !Zeroed && !Waveform && !Period && Present.empty() && Absent.empty() && !View && !Window && !Leaks && !Phase;
}

std::variant<Lesson, LessonError> ParseLesson(std::string_view text) {
  if (text.size() > kLargestLesson) {
    return LessonError{FOURIER_TRANSLATE_NOOP("fourier::Lesson", "plik jest za duży"), 0, {}};
  }
  // The parser passes the number of containers already open, 0 for the outermost. The 32nd comes
  // with 31 and is accepted; the 33rd comes with 32 and stops the parse by a throw, before the
  // tree grows deeper.
  const Json::parser_callback_t depth = [](int containers, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && containers >= kDeepest) {
      Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "plik jest zagnieżdżony zbyt głęboko"));
    }
    // True keeps the value in the result; false would drop it.
    return true;
  };
  try {
    return LessonOf(Json::parse(text, depth));
  } catch (const Json::exception& failure) {
    // The parser's message can repeat bytes of the file, hence the Excerpt.
    return LessonError{FOURIER_TRANSLATE_NOOP("fourier::Lesson", "to nie jest poprawny JSON (%2)"), 0,
                       Excerpt(failure.what(), kParserWords)};
  } catch (const Fault& fault) {
    return fault.Error;
  }
}

bool Holds(const LessonCondition& c, const LessonState& state) {
  if (c.Empty()) return false;
  const GeneratorControls& g = state.Generator;
  if (c.Zeroed && *c.Zeroed != state.Doc.Zeroed) return false;
  if (c.Waveform) {
    const std::string& w = *c.Waveform;
    const bool chosen = (w == "sine" && g.Sine) || (w == "square" && g.Square) || (w == "impulses" && g.Impulses) ||
                        (w == "sawtooth" && g.Sawtooth) || (w == "triangle" && g.Triangle);
    if (!chosen) return false;
  }
  // The period is a computed double, so it is compared within a tolerance rather than for
  // equality.
  if (c.Period && std::abs(PeriodOf(g) - *c.Period) > 1e-9) return false;
  if (c.View && *c.View != state.View) return false;
  if (c.Window && *c.Window != state.Window) return false;
  if (c.Leaks && *c.Leaks != state.Leaks) return false;
  if (c.Present.empty() && c.Absent.empty() && !c.Phase) return true;
  // The harmonics of the signal as shown; rounding noise counts as absent.
  TSampleArray transform = state.Doc.Signal;
  try {
    // Works in place on the local copy, so the document's signal is untouched. The count is half
    // of the 256 samples.
    RealFFT(transform, 128, +1);
  } catch (const std::exception&) {
    return false;
  }
  double peak = 0;
  // The peak is taken over harmonics 1 to 127 only, so a large mean doesn't raise the threshold.
  for (int h = 1; h <= 127; ++h) peak = std::max(peak, HarmonicAmplitude(transform, h));
  // Relative to the peak, so a quiet signal is judged like a loud one. The comparison is strict:
  // when the peak is 0, 0 > 0 is false and every harmonic is absent. A zeroed document has none,
  // whatever its samples.
  const auto present = [&](int h) { return !state.Doc.Zeroed && HarmonicAmplitude(transform, h) > peak * kLeastPhasedAmplitude; };
  for (const int h : c.Present) {
    if (!present(h)) return false;
  }
  for (const int h : c.Absent) {
    if (present(h)) return false;
  }
  if (c.Phase) {
    // The phase of a harmonic that is only rounding noise is arbitrary and must not satisfy the
    // condition.
    if (!present(c.Phase->Harmonic)) return false;
    const double degrees = HarmonicPhase(transform, c.Phase->Harmonic) * 180 / std::numbers::pi;
    // Folds the difference into -180 to 180, so angles either side of the wrap are close: 170
    // against -170 gives 340, folded to -20, thus 20 away. The result never exceeds 180.
    const double away = std::abs(std::remainder(degrees - c.Phase->From, 360.0));
    // Written as a negation so that a NaN phase fails the condition.
    if (!(away > c.Phase->By)) return false;
  }
  return true;
}

// Built once on the first call, so the reference stays valid. LessonOf accepts a "control" only if
// it equals one of these exactly, capitals included.
const std::vector<std::string>& LessonControls() {
  static const std::vector<std::string> kControls{"Kl_zero", "Kl_plus", "Kl_szum", "SB_T",        "RBs",  "RBp",
                                                  "RBt",     "RBpila",  "RBtrojkat", "CB_dzielnik", "Ramka"};
  return kControls;
}

}  // namespace fourier
