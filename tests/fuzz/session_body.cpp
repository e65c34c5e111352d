// The session driven by any sequence of a user's calls: presses, drags and releases anywhere,
// keys, views, windows, undo and redo, generator changes, new sizes, typed harmonics, series,
// the challenge and a guided lesson. After every call: no request left pending once the
// repaint it asks for has run, nothing but the runtime's own failures thrown, a refused
// single action leaving the document as it was, a history within its limit, documents finite,
// and an undo followed by a redo giving back the same bits.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "fuzz/byte_reader.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "platform/errors.hpp"
#include "session/session.hpp"

namespace fourier::fuzz {
namespace {

constexpr const char* kTarget = "session";

// A front end that draws on a recording canvas it empties now and then (a long run would
// otherwise keep every call ever drawn).
class View : public SessionView {
 public:
  Canvas& BeginPass(bool) override {
    if (canvas.Calls().size() > 100000) canvas.Clear();
    return canvas;
  }
  void EndPass() override {}
  void PassWanted() override { wanted = true; }
  void DocumentChanged() override {}
  void HistoryChanged() override {}
  void ReadoutChanged() override {}
  RecordingCanvas canvas;
  bool wanted = false;
};

// A box of a screen's size mostly, now and then a tiny or absurd one.
BoxSize BoxOf(ByteReader& in) {
  switch (in.Byte() % 4) {
    case 0: return {513, 480};
    case 1: return {static_cast<int>(in.U16() % 4000), static_cast<int>(in.U16() % 3000)};
    case 2: return {static_cast<int>(in.Byte()), static_cast<int>(in.Byte())};
    default: return {in.Coordinate(), in.Coordinate()};
  }
}

GeneratorControls GeneratorOf(ByteReader& in) {
  const uint8_t waves = in.Byte();
  GeneratorControls g;
  g.Position = in.Byte() % 101;
  g.Sine = (waves & 1) != 0;
  g.Square = (waves & 2) != 0;
  g.Impulses = (waves & 4) != 0;
  g.Sawtooth = (waves & 8) != 0;
  g.Triangle = (waves & 16) != 0;
  g.SnapPeriod = (waves & 32) != 0;
  return g;
}

// A number a user types: ordinary mostly, any double now and then.
double Typed(ByteReader& in) {
  const uint8_t kind = in.Byte();
  if (kind % 4 == 0) return in.Double();
  return static_cast<int16_t>(in.U16()) / std::pow(10.0, kind % 7);
}

// The calls that are one action each: refused, they must change nothing.
bool Single(int call) { return call <= 12; }

}  // namespace

void FuzzSession(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  FixedNoise noise(in.Bits(2));
  View view;
  Session session(view, GeneratorControls{}, BoxOf(in));
  view.wanted = true;  // a window's first paint comes whatever is done before it
  Lesson lesson{"fuzz", {{"a", "Kl_zero", {}}, {"b", "", {}}}};
  lesson.Steps[0].Until.Zeroed = true;
  lesson.Steps[1].Until.Present = {1, 3};
  // FOURIER_FUZZ_TRACE=1 names each call on stderr, to replay a finding step by step.
  const bool trace = std::getenv("FOURIER_FUZZ_TRACE") != nullptr;
  for (int n = 0; n < 48 && in.Left() > 0; ++n) {
    // The repaint the last call (or the window's showing) asked for comes before the next.
    try {
      if (view.wanted) session.Rysuj();
    } catch (const EFourierError&) {
    }
    view.wanted = false;
    const int call = in.Byte() % 28;
    if (trace) std::fprintf(stderr, "call %d: %d, mode %d\n", n, call, static_cast<int>(session.State().Mode));
    const Document before = session.State();
    // Every argument is read here, in one order, whatever the call: the same bytes make the same
    // calls with every compiler (the order of a call's arguments is not fixed).
    const int x = in.Coordinate();
    const int y = in.Coordinate();
    const uint8_t small = in.Byte();
    const uint8_t count = in.Byte();
    const double typedA = Typed(in);
    const double typedB = Typed(in);
    const GeneratorControls generator = GeneratorOf(in);
    const BoxSize box = BoxOf(in);
    bool refused = false;
    try {
      switch (call) {
        case 0: session.Dodaj(); break;
        case 1: session.Zeruj(); break;
        case 2: session.Dodaj_szum(); break;
        case 3:
          session.PunktU(x, y);
          session.Pusc();
          break;
        case 4: session.KlawiszWykresu(static_cast<ChartKey>(small % 7)); break;
        case 5: session.SetView(static_cast<ChartView>(small % 3)); break;
        case 6: session.SetWindow(static_cast<WindowFunction>(small % 4)); break;
        case 7: session.Undo(); break;
        case 8: session.Redo(); break;
        case 9: session.SetHarmonicExactly(count % 130, typedA, typedB); break;
        case 10: session.KeepFirstTerms(count % 130); break;
        case 11: session.ClearSpectrum(); break;
        case 12: session.BuildSeries(static_cast<Series>(small % 3), count % 130); break;
        case 13: session.PunktU(x, y); break;  // a press whose drag follows
        case 14: session.Przeciagnij(x, y); break;
        case 15: session.Pusc(); break;
        case 16: session.RysujSinus(generator); break;
        case 17: session.Resize(box); break;
        case 18: session.Wskaz(x, y); break;
        case 19: session.Opusc(); break;
        case 20: session.SetChartFocus((x & 1) != 0); break;
        case 21: session.SetNormalize((x & 1) != 0); break;
        case 22: session.SetAxes((x & 1) != 0, 6); break;
        case 23: session.Activate(); break;
        case 24: session.Retranslated(); break;
        case 25:
          if (session.InChallenge()) {
            (x & 1) != 0 ? session.NextLevel() : session.EndChallenge();
          } else {
            session.StartChallenge(static_cast<uint64_t>(y));
          }
          break;
        case 26:
          if (session.CurrentLesson() == nullptr) {
            session.StartLesson(lesson);
          } else {
            (x & 1) != 0 ? session.LessonNext() : session.LessonBack();
          }
          break;
        default: session.Otworz(before, generator, static_cast<ChartView>(small % 3)); break;
      }
    } catch (const EFourierError& failure) {
      refused = true;
      if (trace) std::fprintf(stderr, "  refused: %s\n", failure.what());
    } catch (const std::bad_alloc&) {
      Broken(kTarget, "a call ran out of memory");
    }
    // The repaint a call asked for.
    try {
      if (view.wanted) session.Rysuj();
    } catch (const EFourierError&) {
    }
    view.wanted = false;
    if (session.State().Mode != ModeIdle) Broken(kTarget, "a request was left pending after its repaint");
    if (refused && Single(call) && !SameDocument(session.State(), before)) {
      Broken(kTarget, "a refused action changed the document");
    }
    const History& steps = session.Steps();
    if (steps.Count() > History::kLimit || steps.Index() < 0 || steps.Index() > steps.Count()) {
      Broken(kTarget, "the history left its bounds");
    }
    if (!refused && !FiniteDocument(session.State())) Broken(kTarget, "an action left a document that is not finite");
    // An undo and a redo give back the same bits.
    if (!refused && steps.CanUndo() && (x & 7) == 0) {
      const Document now = session.State();
      try {
        session.Undo();
        session.Redo();
        if (!SameDocument(session.State(), now)) Broken(kTarget, "an undo and a redo changed the document");
      } catch (const EFourierError&) {
      }
    }
  }
}

}  // namespace fourier::fuzz
