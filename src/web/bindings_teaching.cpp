// The teaching around the lesson as the page's script sees it: the same session calls the
// desktop's Widok and Lekcje menus, its harmonic table and its lesson panel make. Actions
// return the refusal's text or "", as the lesson's own do; states come back as plain values.

#include <string>
#include <variant>

#include "session/readout.hpp"
#include "web/js_values.hpp"

namespace fourier {
namespace {

using emscripten::optional_override;
using emscripten::val;

template <class Call>
std::string Act(WebFront& front, Call call) {
  return front.Run([&] { call(front.Lesson()); });
}

// A polyline as a flat array x0, y0, x1, y1, ...
val Points(const std::vector<OverlayPoint>& points) {
  val out = val::array();
  for (const OverlayPoint& p : points) {
    out.call<void>("push", p.X);
    out.call<void>("push", p.Y);
  }
  return out;
}

val OverlayValue(const AxisOverlay& overlay) {
  val out = val::object();
  val ticks = val::array();
  for (const OverlayTick& t : overlay.Ticks) {
    val tick = val::object();
    tick.set("x1", t.X1);
    tick.set("y1", t.Y1);
    tick.set("x2", t.X2);
    tick.set("y2", t.Y2);
    tick.set("label", t.Label);
    tick.set("labelX", t.LabelX);
    tick.set("labelY", t.LabelY);
    ticks.call<void>("push", tick);
  }
  out.set("ticks", ticks);
  out.set("ghost", Points(overlay.Ghost));
  out.set("windowShape", Points(overlay.WindowShape));
  out.set("target", Points(overlay.Target));
  if (overlay.Unfinished) {
    const OverlayRect& r = *overlay.Unfinished;
    val rect = val::array();
    for (const int v : {r.Left, r.Top, r.Right, r.Bottom}) rect.call<void>("push", v);
    out.set("unfinished", rect);
  } else {
    out.set("unfinished", val::null());
  }
  return out;
}

// {level, kind (ChallengeTarget::Kind in its order), errorPercent, wrong: [h...], solved}, or
// null outside a challenge.
val ChallengeValue(const Session& session) {
  const ChallengeTarget* target = session.Target();
  if (target == nullptr) return val::null();
  const ChallengeScore score = session.Score();
  val out = val::object();
  out.set("level", target->Level);
  out.set("kind", static_cast<int>(target->What));
  out.set("errorPercent", score.ErrorPercent);
  val wrong = val::array();
  for (const int h : score.Wrong) wrong.call<void>("push", h);
  out.set("wrong", wrong);
  out.set("solved", score.Solved);
  return out;
}

// {title, steps: [{text, control}]}, or {reason, step, detail} for a text that is no lesson;
// the texts are the written Polish, which the page translates.
val LessonValue(const std::string& text) {
  const std::variant<Lesson, LessonError> parsed = ParseLesson(text);
  val out = val::object();
  if (const auto* error = std::get_if<LessonError>(&parsed)) {
    out.set("reason", std::string(error->Reason));
    out.set("step", error->Step);
    out.set("detail", error->Detail);
    return out;
  }
  const Lesson& lesson = std::get<Lesson>(parsed);
  out.set("title", lesson.Title);
  val steps = val::array();
  for (const LessonStep& s : lesson.Steps) {
    val step = val::object();
    step.set("text", s.Text);
    step.set("control", s.Control);
    steps.call<void>("push", step);
  }
  out.set("steps", steps);
  return out;
}

// The lesson under way as {title, step (0-based), count, done, text, control}, or null.
val LessonStateValue(const Session& session) {
  const Lesson* lesson = session.CurrentLesson();
  if (lesson == nullptr) return val::null();
  val out = val::object();
  out.set("title", lesson->Title);
  out.set("step", session.LessonStep());
  out.set("count", static_cast<int>(lesson->Steps.size()));
  out.set("done", session.LessonDone());
  const bool done = session.LessonDone();
  const LessonStep* step = done ? nullptr : &lesson->Steps[static_cast<std::size_t>(session.LessonStep())];
  out.set("text", step ? step->Text : std::string());
  out.set("control", step ? step->Control : std::string());
  return out;
}

}  // namespace

void BindTeaching(const emscripten::class_<WebFront>& lesson) {
  lesson
      // Widok: normalising after an edit, the window, the axes and what is drawn over the picture.
      .function("setNormalize", optional_override([](WebFront& f, bool normalize) {
                  return Act(f, [&](Session& s) { s.SetNormalize(normalize); });
                }))
      .function("normalizes", optional_override([](WebFront& f) { return f.Lesson().Normalizes(); }))
      .function("setWindow", optional_override([](WebFront& f, int window) {
                  if (window < 0 || window > static_cast<int>(WindowFunction::Blackman)) return std::string();
                  return Act(f, [&](Session& s) { s.SetWindow(static_cast<WindowFunction>(window)); });
                }))
      .function("window", optional_override([](WebFront& f) { return static_cast<int>(f.Lesson().Window()); }))
      // `digitWidth`: a digit's width in pixels in the font the page draws the overlay's labels in.
      .function("setAxes", optional_override([](WebFront& f, bool shown, int digitWidth) {
                  return Act(f, [&](Session& s) { s.SetAxes(shown, digitWidth); });
                }))
      .function("overlay", optional_override([](WebFront& f) { return OverlayValue(f.Lesson().Overlay()); }))
      // The spectrum term by term.
      .function("setHarmonicExactly", optional_override([](WebFront& f, int h, double amplitude, double phase) {
                  return Act(f, [&](Session& s) { s.SetHarmonicExactly(h, amplitude, phase); });
                }))
      .function("keepFirstTerms", optional_override([](WebFront& f, int terms) {
                  return Act(f, [&](Session& s) { s.KeepFirstTerms(terms); });
                }))
      .function("clearSpectrum", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.ClearSpectrum(); });
                }))
      .function("buildSeries", optional_override([](WebFront& f, int series, int terms) {
                  if (series < 0 || series > static_cast<int>(Series::Triangle)) return std::string();
                  return Act(f, [&](Session& s) { s.BuildSeries(static_cast<Series>(series), terms); });
                }))
      // Every harmonic 1..127 from one transform, element h - 1 for harmonic h: the table's rows.
      .function("harmonics", optional_override([](WebFront& f) {
                  val out = val::array();
                  for (const Readout& r : HarmonicReadouts(f.Lesson().State())) out.call<void>("push", ReadoutValue(r));
                  return out;
                }))
      // The challenge: the seed comes from the page (its clock), as a double's whole number.
      .function("startChallenge", optional_override([](WebFront& f, double seed) {
                  return Act(f, [&](Session& s) { s.StartChallenge(static_cast<uint64_t>(seed)); });
                }))
      .function("nextLevel", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.NextLevel(); });
                }))
      .function("endChallenge", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.EndChallenge(); });
                }))
      .function("challenge", optional_override([](WebFront& f) { return ChallengeValue(f.Lesson()); }))
      // Guided lessons: a lesson file's text read by the core, as the desktop reads it.
      .function("parseLesson", optional_override([](WebFront&, const std::string& text) { return LessonValue(text); }))
      .function("startLesson", optional_override([](WebFront& f, const std::string& text) {
                  auto parsed = ParseLesson(text);
                  if (!std::holds_alternative<Lesson>(parsed)) return std::string();
                  return Act(f, [&](Session& s) { s.StartLesson(std::get<Lesson>(std::move(parsed))); });
                }))
      .function("lessonNext", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.LessonNext(); });
                }))
      .function("lessonBack", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.LessonBack(); });
                }))
      .function("endLesson", optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.EndLesson(); });
                }))
      .function("lessonState", optional_override([](WebFront& f) { return LessonStateValue(f.Lesson()); }));
}

}  // namespace fourier
