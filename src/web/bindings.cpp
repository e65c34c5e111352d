// The lesson as the page's script sees it (embind): `new Module.Lesson()`, then a call per
// user action, each returning the refusal's text or "". Readouts and names come back as plain
// values; the page words them in its language.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "platform/plot_texts.hpp"
#include "platform/random.hpp"
#include "web/js_values.hpp"
#include "web/web_front.hpp"

namespace fourier {
namespace {

using emscripten::val;

// One value for the whole module, not one per Lesson. FixedClock reads it at each call, so a later
// change needs no new clock function.
uint64_t fixedClock = 0;
uint64_t FixedClock() { return fixedClock; }

// The text goes out untranslated with its %1 still in place; the page translates it and puts the
// number in. A null Source becomes "", since a std::string must not be built from a null pointer.
val StepValue(const StepName& name) {
  val out = val::object();
  out.set("source", std::string(name.Source ? name.Source : ""));
  out.set("number", name.Number);
  return out;
}

// Copies the first `count` elements into a new script array, so later edits do not alter what the
// page holds. The arrays here count from 1 and the script's from 0: element i lands at index i -
// 1, so 256 samples fill indices 0 to 255.
val Samples(const TSampleArray& array, int count) {
  val out = val::array();
  for (int i = 1; i <= count; ++i) out.call<void>("push", array[i]);
  return out;
}

// Gives `call` the front's session inside WebFront::Run and hands back the text Run returns.
// Whatever `call` itself returns is dropped, so queries that have a value to give do not go
// through here.
template <class Call>
std::string Act(WebFront& front, Call call) {
  return front.Run([&] { call(front.Lesson()); });
}

// Runs while the module is being initialised, before a script can construct a Lesson.
// optional_override takes lambdas that capture nothing; their first parameter, the WebFront, is
// the script's object, and the others are the script's arguments.
EMSCRIPTEN_BINDINGS(fourier_lesson) {
  const auto lesson = emscripten::class_<WebFront>("Lesson");
  BindTeaching(lesson);
  lesson.constructor<>()
      .function("resize", &WebFront::Resize)
      .function("paint", &WebFront::Paint)
      .function("setGenerator", &WebFront::SetGenerator)
      .function("activate", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Activate(); });
                }))
      .function("add", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Dodaj(); });
                }))
      .function("zero", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Zeruj(); });
                }))
      .function("addNoise", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Dodaj_szum(); });
                }))
      .function("press", emscripten::optional_override([](WebFront& f, int x, int y) {
                  // Opens a gesture that stays open until "release": the page sends press, any
                  // drags, then release, and the whole becomes one undo step.
                  return Act(f, [&](Session& s) { s.PunktU(x, y); });
                }))
      .function("drag", emscripten::optional_override([](WebFront& f, int x, int y) {
                  // Does nothing unless a press has opened a gesture. Columns crossed since the
                  // last position are worked out by the session, so the page may send sparse
                  // moves.
                  return Act(f, [&](Session& s) { s.Przeciagnij(x, y); });
                }))
      .function("release", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Pusc(); });
                }))
      .function("point", emscripten::optional_override([](WebFront& f, int x, int y) {
                  return Act(f, [&](Session& s) { s.Wskaz(x, y); });
                }))
      .function("leave", emscripten::optional_override([](WebFront& f) {
                  // With the pointer gone, the readout falls back to the harmonic chosen by
                  // keyboard if the chart has focus, otherwise to nothing.
                  return Act(f, [](Session& s) { s.Opusc(); });
                }))
      .function("chartFocus", emscripten::optional_override([](WebFront& f, bool focused) {
                  return Act(f, [&](Session& s) { s.SetChartFocus(focused); });
                }))
      .function("chartKey", emscripten::optional_override([](WebFront& f, int key) {
                  // A number outside the enum is ignored and answered with "", just like an
                  // accepted key. The bound takes Delete as the last ChartKey; a key added after
                  // it would be dropped here until the bound moves.
                  if (key < 0 || key > static_cast<int>(ChartKey::Delete)) return std::string();
                  return Act(f, [&](Session& s) { s.KlawiszWykresu(static_cast<ChartKey>(key)); });
                }))
      .function("setView", emscripten::optional_override([](WebFront& f, int view) {
                  // The same rule as for keys, with Decibel taken as the last view.
                  if (view < 0 || view > static_cast<int>(ChartView::Decibel)) return std::string();
                  return Act(f, [&](Session& s) { s.SetView(static_cast<ChartView>(view)); });
                }))
      .function("undo", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Undo(); });
                }))
      .function("redo", emscripten::optional_override([](WebFront& f) {
                  return Act(f, [](Session& s) { s.Redo(); });
                }))
      // The plots' own words in the page's language, in PlotText's order; empty ones keep
      // the written Polish.
      .function("setPlotTexts", emscripten::optional_override([](WebFront& f, val words) {
                  std::array<std::string, kPlotTextCount> texts;
                  // The page must pass an array of at least kPlotTextCount strings. The conversion
                  // happens outside Act, so a failure in it does not come back as a refusal's
                  // text.
                  for (std::size_t i = 0; i < kPlotTextCount; ++i) texts[i] = words[i].as<std::string>();
                  // The words are replaced before the session is told, so whatever it does in
                  // answer already finds the new ones.
                  TranslatePlotTexts(texts);
                  return Act(f, [](Session& s) { s.Retranslated(); });
                }))
      .function("statusReadout", emscripten::optional_override([](WebFront& f) {
                  return ReadoutValue(f.Lesson().StatusReadout());
                }))
      .function("pointedReadout", emscripten::optional_override([](WebFront& f) {
                  return ReadoutValue(f.Lesson().PointedReadout());
                }))
      // The column to outline over the picture, [left, top, right, bottom) in logical pixels,
      // or null.
      .function("outline", emscripten::optional_override([](WebFront& f) {
                  const auto& o = f.Lesson().Outline();
                  // Empty unless the thing pointed at, by pointer or keyboard, is a harmonic.
                  if (!o) return val::null();
                  val out = val::array();
                  for (const Int32 v : {o->Left, o->Top, o->Right, o->Bottom}) out.call<void>("push", v.value());
                  return out;
                }))
      // What undo and redo would do, as {source, number}, or null.
      .function("toUndo", emscripten::optional_override([](WebFront& f) {
                  const History& h = f.Lesson().Steps();
                  // CanUndo is asked first, so ToUndo is called only when there is a step to name.
                  return h.CanUndo() ? StepValue(h.ToUndo().Name) : val::null();
                }))
      .function("toRedo", emscripten::optional_override([](WebFront& f) {
                  const History& h = f.Lesson().Steps();
                  return h.CanRedo() ? StepValue(h.ToRedo().Name) : val::null();
                }))
      .function("view", emscripten::optional_override([](WebFront& f) { return static_cast<int>(f.Lesson().View()); }))
      .function("requestsCarriedOut",
                emscripten::optional_override([](WebFront& f) { return f.Lesson().RequestsCarriedOut(); }))
      .function("document", emscripten::optional_override([](WebFront& f) {
                  val out = val::object();
                  out.set("zeroed", f.Lesson().State().Zeroed);
                  out.set("signal", Samples(f.Lesson().State().Signal, 256));
                  // Shifted by one like the signal: Spectrum[2], which holds the highest harmonic,
                  // is spectrum[1] on the page.
                  out.set("spectrum", Samples(f.Lesson().State().Spectrum, 512));
                  return out;
                }))
      .function("startTone", &WebFront::StartTone)
      .function("stopTone", &WebFront::StopTone)
      .function("sounding", &WebFront::Sounding)
      .function("renderTone", emscripten::optional_override([](WebFront& f, int count) {
                  const std::vector<float>& block = f.RenderTone(count);
                  // A view straight into the module's memory, with no copy made for each block of
                  // sound. The page must use or copy it at once: a later call may refill the
                  // block, and growth of the memory detaches the view.
                  return val(emscripten::typed_memory_view(block.size(), block.data()));
                }))
      // The downloads, as {refusal, data}: the refusal's text or "", and the file's contents.
      .function("csv", emscripten::optional_override([](WebFront& f) {
                  std::string text;
                  val out = val::object();
                  // Run has to come before `data` is set, because it fills `text`. If Csv throws,
                  // the assignment never happens and `data` is "".
                  out.set("refusal", f.Run([&] { text = f.Csv(); }));
                  out.set("data", text);
                  return out;
                }))
      .function("wav", emscripten::optional_override([](WebFront& f) {
                  std::vector<uint8_t> bytes;
                  val out = val::object();
                  // As with the CSV, a refusal leaves `bytes` empty, and the page gets a
                  // Uint8Array of length 0.
                  out.set("refusal", f.Run([&] { bytes = f.Wav(); }));
                  // A copy the page owns: the view into the module's memory would not outlive this call.
                  out.set("data", val::global("Uint8Array").new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data()))));
                  return out;
                }));

  // Tests repeat a run exactly: every pass reseeds its noise from this value instead of the clock.
  emscripten::function("fixNoiseClock", emscripten::optional_override([](double value) {
                         // Taken as a double because that is what a script number is. The fraction
                         // is dropped, 12.9 giving 12, and whole numbers are exact up to 2^53. The
                         // value must not be negative or NaN, for which the conversion is
                         // undefined.
                         fixedClock = static_cast<uint64_t>(value);
                         SetRandomizeClock(FixedClock);
                       }));
}

}  // namespace
}  // namespace fourier
