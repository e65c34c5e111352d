#pragma once

// Guided lessons: short steps, each with its text, the control it asks for, and a condition on
// the lesson's state that moves it on when it holds. Lessons are data, a JSON file each, so a
// teacher can write one:
//
//   { "title": "Szereg Fouriera fali prostokątnej",
//     "steps": [
//       { "text": "Naciśnij „Zeruj”.", "control": "Kl_zero", "until": { "zeroed": true } },
//       { "text": "Wybierz falę prostokątną.", "control": "RBp", "until": { "waveform": "square" } },
//       { "text": "Przyjrzyj się widmu." } ] }
//
// Texts are written in Polish and translated by the front end (context "fourier::Lesson").
// "control" names a control of the window (Kl_zero, Kl_plus, Kl_szum, SB_T, RBs, RBp, RBt,
// RBpila, RBtrojkat, CB_dzielnik, Ramka) or is left out. "until" is optional (a step to read,
// moved on by Next); every condition in it must hold:
//   "zeroed": true|false          the signal was reset by Zeruj and nothing added since
//   "waveform": "sine"|"square"|"impulses"|"sawtooth"|"triangle"
//   "period": number              the generator's period in samples
//   "present": h or [h, ...]      those harmonics are in the signal
//   "absent": h or [h, ...]       those harmonics are not
//   "view": "amplitude"|"phase"|"decibel"
//   "window": "rectangular"|"hann"|"hamming"|"blackman"
//   "leaks": true|false           the waveform added last does not fit 256 samples whole
//   "phase_away": {"harmonic": h or [h], "from": degrees, "by": degrees}
//                                 harmonic h's phase differs from `from` by more than `by`

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dsp/waveform.hpp"
#include "dsp/window_function.hpp"
#include "plot/chart_view.hpp"
#include "session/step_name.hpp"
#include "state/document.hpp"

namespace fourier {

struct LessonCondition {
  std::optional<bool> Zeroed;
  std::optional<std::string> Waveform;
  std::optional<double> Period;
  std::vector<int> Present;
  std::vector<int> Absent;
  std::optional<ChartView> View;
  std::optional<WindowFunction> Window;
  std::optional<bool> Leaks;
  struct PhaseAway {
    int Harmonic;
    double From;
    double By;
  };
  std::optional<PhaseAway> Phase;
  // No condition at all: a step to read.
  bool Empty() const;
};

struct LessonStep {
  std::string Text;
  std::string Control;  // empty for none
  LessonCondition Until;
};

struct Lesson {
  std::string Title;
  std::vector<LessonStep> Steps;
};

// Why a text is not a lesson: the reason as written (marked for translation, context
// "fourier::Lesson"), in which %1 stands for Step and %2 for Detail.
struct LessonError {
  const char* Reason;
  int Step = 0;  // 1-based; 0 when the fault is outside the steps
  // The name or value the reason quotes (its first 40 characters) or the parser's words (200),
  // then "…" where cut; one line of valid UTF-8, U+FFFD standing for a control character or a
  // byte that starts none.
  std::string Detail;
};

// A lesson is a few kilobytes; a file larger than this is no lesson.
inline constexpr std::size_t kLargestLesson = std::size_t{1} << 20;

// The lesson in `text`, or why it is not one: every fault of the text is a LessonError, never an
// exception. Refused: more than kLargestLesson bytes, and containers nested more than 32 deep.
std::variant<Lesson, LessonError> ParseLesson(std::string_view text);

// What a condition is checked against: the lesson's state as the session has it.
struct LessonState {
  const Document& Doc;
  const GeneratorControls& Generator;
  ChartView View;
  WindowFunction Window;
  bool Leaks;
};

// Whether every condition holds; an empty condition never does (its step waits for Next).
bool Holds(const LessonCondition& condition, const LessonState& state);

// The names of the window's controls a step may ask for.
const std::vector<std::string>& LessonControls();

}  // namespace fourier
