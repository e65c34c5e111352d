#pragma once

// A lesson as a file keeps it: the document bit for bit, the generator's settings and the
// chart's view. The file itself is JSON, read and written by the front end's toolkit; this is
// what its fields mean and the checks they must pass before anything of the user's changes:
//
//   {"format": "fourier-lesson", "version": 1,
//    "document": {"zeroed": false, "signal": [256 x "3ff0000000000000"], "spectrum": [...]},
//    "generator": {"waveform": "sine" | "square" | "impulses", "position": 0..100},
//    "view": "amplitude" | "phase" | "decibel"}
//
// Each double is the 16 hexadecimal digits of its 64 bits (most significant first), since a
// JSON number need not read back as the same double (signed zeros, subnormals, the extremes);
// signal and spectrum are elements 1..256 of Signal and Spectrum. Every value must be finite:
// no action of the program leaves anything else in a document.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dsp/waveform.hpp"
#include "plot/chart_view.hpp"
#include "state/document.hpp"

namespace fourier {

inline constexpr std::string_view kLessonFormat = "fourier-lesson";
inline constexpr int kLessonVersion = 1;
inline constexpr int kLessonValues = 256;

struct SavedLesson {
  fourier::Document Document;
  GeneratorControls Generator;
  ChartView View = ChartView::Amplitude;
};

// A field of the file as the JSON reader found it: absent, of another JSON type, or its value.
template <class T>
struct Field {
  bool Present = false;
  bool OfType = false;  // present with the JSON type T stands for
  T Value{};

  static Field Of(T value) { return {true, true, std::move(value)}; }
  static Field Mistyped() { return {true, false, T{}}; }
};

// An array of strings: each element a string or not.
struct StringList {
  std::vector<std::optional<std::string>> Items;
};

// Everything the reader takes from the file, by the JSON paths above.
struct LessonFields {
  bool Object = false;  // the file's top level is a JSON object
  Field<std::string> Format;
  Field<double> Version;
  Field<bool> Zeroed;
  Field<StringList> Signal;
  Field<StringList> Spectrum;
  Field<std::string> Waveform;
  Field<double> Position;
  Field<std::string> View;
};

// Why a lesson file was refused. `Path` names the field ("document.signal"), `Index` its
// element from 1 where one is meant, `Number` the count or version found.
struct LessonProblem {
  enum class Kind {
    NotALesson,     // not a JSON object, or no "format": "fourier-lesson"
    NewerVersion,   // written by a later program: Number is its version
    BadVersion,     // a version that is no whole number from 1
    Missing,        // Path is absent
    WrongType,      // Path has another JSON type
    WrongCount,     // Path holds Number elements instead of 256
    NotANumber,     // element Index of Path is not 16 hexadecimal digits
    NotFinite,      // element Index of Path is infinite or NaN
    UnknownValue,   // Path holds a word or number outside those it may
  };
  Kind What;
  std::string Path;
  int Index = 0;
  double Number = 0;

  friend bool operator==(const LessonProblem&, const LessonProblem&) = default;
};

// The 16 lowercase hexadecimal digits of a double's 64 bits, and back: nothing unless the text
// is exactly 16 hexadecimal digits (either case).
std::string HexOfDouble(double value);
std::optional<double> DoubleOfHex(std::string_view text);

// The names the file gives the waveform and the view.
std::string_view WaveformName(const GeneratorControls& generator);
std::string_view ViewName(ChartView view);

// Checks the fields and makes the lesson of them, or says what is wrong with the first field
// that is (in the order of the file above). Elements 257..512 of the arrays are zero.
std::variant<SavedLesson, LessonProblem> LessonOf(const LessonFields& fields);

// The fields of a lesson, as the writer puts them into JSON.
LessonFields FieldsOf(const SavedLesson& lesson);

}  // namespace fourier
