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

struct Fault {
  LessonError Error;
};

[[noreturn]] void Fail(const char* reason, int step = 0, std::string detail = {}) {
  throw Fault{{reason, step, std::move(detail)}};
}

// A harmonic 1..127, or a list of them.
std::vector<int> Harmonics(const Json& value, int step, const std::string& name) {
  std::vector<int> list;
  const auto one = [&](const Json& h) {
    if (!h.is_number_integer() || h.get<int64_t>() < 1 || h.get<int64_t>() > 127) {
      Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
    }
    list.push_back(static_cast<int>(h.get<int64_t>()));
  };
  if (value.is_array()) {
    for (const Json& h : value) one(h);
  } else {
    one(value);
  }
  return list;
}

template <class T, std::size_t N>
T Named(const Json& value, const std::pair<const char*, T> (&names)[N], int step, const std::string& name) {
  if (value.is_string()) {
    for (const auto& [text, meaning] : names) {
      if (value.get<std::string>() == text) return meaning;
    }
  }
  Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
}

LessonCondition ConditionOf(const Json& until, int step) {
  LessonCondition c;
  if (!until.is_object()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: „until” nie jest obiektem"), step);
  const auto bad = [&](const std::string& name) {
    Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: zła wartość warunku „%2”"), step, name);
  };
  for (const auto& [name, value] : until.items()) {
    if (name == "zeroed" || name == "leaks") {
      if (!value.is_boolean()) bad(name);
      (name == "zeroed" ? c.Zeroed : c.Leaks) = value.get<bool>();
    } else if (name == "waveform") {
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
      if (!value.is_object() || !value.contains("harmonic") || !value.contains("from") || !value.contains("by") ||
          !value["from"].is_number() || !value["by"].is_number()) {
        bad(name);
      }
      c.Phase = LessonCondition::PhaseAway{Harmonics(value["harmonic"], step, name).at(0), value["from"].get<double>(),
                                           value["by"].get<double>()};
    } else {
      Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznany warunek „%2”"), step, name);
    }
  }
  return c;
}

Lesson LessonOf(const Json& root) {
  if (!root.is_object()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "to nie jest obiekt lekcji"));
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
          Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznana kontrolka „%2”"), number,
               value.is_string() ? value.get<std::string>() : value.dump());
        }
        step.Control = value.get<std::string>();
      } else if (name == "until") {
        step.Until = ConditionOf(value, number);
      } else {
        Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: nieznane pole „%2”"), number, name);
      }
    }
    if (step.Text.empty()) Fail(FOURIER_TRANSLATE_NOOP("fourier::Lesson", "krok %1: brak tekstu"), number);
    lesson.Steps.push_back(std::move(step));
  }
  return lesson;
}

}  // namespace

bool LessonCondition::Empty() const {
  return !Zeroed && !Waveform && !Period && Present.empty() && Absent.empty() && !View && !Window && !Leaks && !Phase;
}

std::variant<Lesson, LessonError> ParseLesson(std::string_view text) {
  try {
    return LessonOf(Json::parse(text));
  } catch (const Json::exception& failure) {
    return LessonError{FOURIER_TRANSLATE_NOOP("fourier::Lesson", "to nie jest poprawny JSON (%2)"), 0, failure.what()};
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
  if (c.Period && std::abs(PeriodOf(g) - *c.Period) > 1e-9) return false;
  if (c.View && *c.View != state.View) return false;
  if (c.Window && *c.Window != state.Window) return false;
  if (c.Leaks && *c.Leaks != state.Leaks) return false;
  if (c.Present.empty() && c.Absent.empty() && !c.Phase) return true;
  // The harmonics of the signal as shown; rounding noise counts as absent.
  TSampleArray transform = state.Doc.Signal;
  try {
    RealFFT(transform, 128, +1);
  } catch (const std::exception&) {
    return false;
  }
  double peak = 0;
  for (int h = 1; h <= 127; ++h) peak = std::max(peak, HarmonicAmplitude(transform, h));
  const auto present = [&](int h) { return !state.Doc.Zeroed && HarmonicAmplitude(transform, h) > peak * kLeastPhasedAmplitude; };
  for (const int h : c.Present) {
    if (!present(h)) return false;
  }
  for (const int h : c.Absent) {
    if (present(h)) return false;
  }
  if (c.Phase) {
    if (!present(c.Phase->Harmonic)) return false;
    const double degrees = HarmonicPhase(transform, c.Phase->Harmonic) * 180 / std::numbers::pi;
    const double away = std::abs(std::remainder(degrees - c.Phase->From, 360.0));
    if (!(away > c.Phase->By)) return false;
  }
  return true;
}

const std::vector<std::string>& LessonControls() {
  static const std::vector<std::string> kControls{"Kl_zero", "Kl_plus", "Kl_szum", "SB_T",        "RBs",  "RBp",
                                                  "RBt",     "RBpila",  "RBtrojkat", "CB_dzielnik", "Ramka"};
  return kControls;
}

}  // namespace fourier
