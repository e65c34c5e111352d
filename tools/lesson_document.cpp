// The desktop core's answer for a lesson played on the web page: runs the same actions on a
// Session (the code both front ends share, compiled natively) and prints the document it
// leaves and where the page must click, as JSON. The browser test (tests/web) compares the
// page's document with it.
//
//   lesson_document WIDTH HEIGHT ACTION...
//
// Actions: clock N (every pass reseeds its noise with N), zero, add, noise, waveform 0..4 (sine,
// square wave, impulses, sawtooth, triangle), snap 0|1 (Dzielnik 256), period 0..100, press X Y,
// drag X Y, release, undo, redo, view 0|1|2, key 0..6, presses N X Y (up to N presses and
// releases at X, Y, stopping at the first refused one, whose ordinal is printed as
// "refusedPress"); the teaching's: normalize 0|1, window 0..3, clear, keep N, series S N (S 0
// square, 1 sawtooth, 2 triangle), set H AMPLITUDE PHASE, challenge SEED, nextlevel,
// endchallenge, axes DIGIT_WIDTH (the axes shown, spaced for digits that wide), lesson FILE (a guided lesson's file, read as the desktop reads it), lessonnext,
// lessonback, endlesson; and
// bar H (no action: prints [x, baseline y, top y] for harmonic H's column under "bars": a
// point on the baseline under the bar and the top of the chart's box above it).
// Refusals are caught and listed, as the page's boxes would show them. Then what the page shows
// of the session: the status line's readout ("status": its kind in Readout::Kind's order and
// its period), whether the spectrum leaks and the unfinished period's rectangle, the window
// shape's and the earlier signal's point counts, the axes' ticks ([x1, y1, x2, y2, label]), the
// challenge's level, kind and score (or null) and the guided lesson's
// step (or null). The document's CSV export comes last, as "csv".

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "dsp/csv_table.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"
#include "plot/chart_geometry.hpp"
#include "session/session.hpp"

namespace fourier {
namespace {

// Draws nothing: the document does not depend on the pixels, only on the box's geometry.
class NoCanvas : public Canvas {
 public:
  void SetPenColor(TColor) override {}
  void SetPenWidth(Int32) override {}
  void SetBrushColor(TColor) override {}
  void SetBrushStyle(TBrushStyle) override {}
  void SetFontSize(Int32) override {}
  void SetFontColor(TColor) override {}
  void SetFontName(std::string_view) override {}
  void SetFontStyle(TFontStyle) override {}
  void Rectangle(Int32, Int32, Int32, Int32) override {}
  void MoveTo(Int32, Int32) override {}
  void LineTo(Int32, Int32) override {}
  void TextOut(Int32, Int32, std::string_view) override {}
  Int32 TextWidth(std::string_view text) override { return 6 * static_cast<int32_t>(text.size()); }
};

class Front : public SessionView {
 public:
  Canvas& BeginPass(bool) override { return canvas; }
  void EndPass() override {}
  void PassWanted() override { wanted = true; }
  void DocumentChanged() override {}
  void HistoryChanged() override {}
  void ReadoutChanged() override {}
  NoCanvas canvas;
  bool wanted = false;
};

uint64_t clockValue = 0;
uint64_t FixedClock() { return clockValue; }

void PrintArray(const char* name, const TSampleArray& a, int count) {
  std::printf("\"%s\": [", name);
  for (int i = 1; i <= count; ++i) std::printf("%s%.17g", i > 1 ? ", " : "", a[i]);
  std::printf("]");
}

}  // namespace
}  // namespace fourier

int main(int argc, char** argv) {
  using namespace fourier;
  if (argc < 3) {
    std::fprintf(stderr, "usage: lesson_document WIDTH HEIGHT ACTION...\n");
    return 2;
  }
  const BoxSize box{std::atoi(argv[1]), std::atoi(argv[2])};
  Front front;
  Session session(front, GeneratorControls{}, box);
  GeneratorControls controls;
  std::vector<std::string> refusals;
  std::vector<std::array<int, 3>> bars;
  int refusedPress = 0;
  const auto run = [&](auto call) {
    try {
      if (front.wanted) {
        front.wanted = false;
        session.Rysuj();
      }
      call();
      if (front.wanted) {
        front.wanted = false;
        session.Rysuj();
      }
    } catch (const std::exception& failure) {
      refusals.push_back(failure.what());
    }
  };
  // As the page starts: the size, then the first activation and its picture.
  run([&] { session.Resize(box); });
  run([&] { session.Activate(); });
  for (int i = 3; i < argc; ++i) {
    const std::string action = argv[i];
    const auto next = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (action == "clock") {
      clockValue = static_cast<uint64_t>(std::atoll(argv[++i]));
      SetRandomizeClock(FixedClock);
    } else if (action == "zero") {
      run([&] { session.Zeruj(); });
    } else if (action == "add") {
      run([&] { session.Dodaj(); });
    } else if (action == "noise") {
      run([&] { session.Dodaj_szum(); });
    } else if (action == "waveform" || action == "snap") {
      if (action == "snap") {
        controls.SnapPeriod = next() != 0;
      } else {
        const int w = next();
        controls.Sine = w == 0;
        controls.Square = w == 1;
        controls.Impulses = w == 2;
        controls.Sawtooth = w == 3;
        controls.Triangle = w == 4;
      }
      run([&] { session.RysujSinus(controls); });
    } else if (action == "period") {
      controls.Position = next();
      run([&] { session.RysujSinus(controls); });
    } else if (action == "press" || action == "drag") {
      const int x = next();
      const int y = next();
      run([&] { action == "press" ? session.PunktU(x, y) : session.Przeciagnij(x, y); });
    } else if (action == "presses") {
      const int n = next();
      const int x = next();
      const int y = next();
      for (int p = 1; p <= n && refusedPress == 0; ++p) {
        const std::size_t refusedBefore = refusals.size();
        run([&] { session.PunktU(x, y); });
        run([&] { session.Pusc(); });
        if (refusals.size() > refusedBefore) refusedPress = p;
      }
    } else if (action == "release") {
      run([&] { session.Pusc(); });
    } else if (action == "undo") {
      run([&] { session.Undo(); });
    } else if (action == "redo") {
      run([&] { session.Redo(); });
    } else if (action == "view") {
      const int v = next();
      run([&] { session.SetView(static_cast<ChartView>(v)); });
    } else if (action == "key") {
      const int k = next();
      run([&] { session.KlawiszWykresu(static_cast<ChartKey>(k)); });
    } else if (action == "normalize") {
      const bool on = next() != 0;
      run([&] { session.SetNormalize(on); });
    } else if (action == "window") {
      const int w = next();
      run([&] { session.SetWindow(static_cast<WindowFunction>(w)); });
    } else if (action == "clear") {
      run([&] { session.ClearSpectrum(); });
    } else if (action == "keep") {
      const int n = next();
      run([&] { session.KeepFirstTerms(n); });
    } else if (action == "series") {
      const int series = next();
      const int n = next();
      run([&] { session.BuildSeries(static_cast<Series>(series), n); });
    } else if (action == "set") {
      const int h = next();
      const double amplitude = i + 1 < argc ? std::atof(argv[++i]) : 0;
      const double phase = i + 1 < argc ? std::atof(argv[++i]) : 0;
      run([&] { session.SetHarmonicExactly(h, amplitude, phase); });
    } else if (action == "challenge") {
      const auto seed = static_cast<uint64_t>(i + 1 < argc ? std::atoll(argv[++i]) : 0);
      run([&] { session.StartChallenge(seed); });
    } else if (action == "nextlevel") {
      run([&] { session.NextLevel(); });
    } else if (action == "endchallenge") {
      run([&] { session.EndChallenge(); });
    } else if (action == "axes") {
      const int digitWidth = next();
      run([&] { session.SetAxes(true, digitWidth); });
    } else if (action == "lesson") {
      std::ifstream file(i + 1 < argc ? argv[++i] : "");
      std::stringstream text;
      text << file.rdbuf();
      auto parsed = ParseLesson(text.str());
      if (!std::holds_alternative<Lesson>(parsed)) {
        std::fprintf(stderr, "lesson_document: not a lesson: %s\n", argv[i]);
        return 2;
      }
      run([&] { session.StartLesson(std::get<Lesson>(std::move(parsed))); });
    } else if (action == "lessonnext") {
      run([&] { session.LessonNext(); });
    } else if (action == "lessonback") {
      run([&] { session.LessonBack(); });
    } else if (action == "endlesson") {
      run([&] { session.EndLesson(); });
    } else if (action == "bar") {
      const int h = next();
      const ChartGeometry g = LayOutBands(box.Width, box.Height).Chart(128);
      bars.push_back({BarLeftOf(g, h + 1).value() + 1, g.ChartBase.value(), g.ChartTop.value()});
    } else {
      std::fprintf(stderr, "lesson_document: unknown action \"%s\"\n", action.c_str());
      return 2;
    }
  }
  // A pass still wanted is drawn first, as the page draws it before anything else happens.
  run([] {});
  std::printf("{\"box\": [%d, %d], \"bars\": [", box.Width, box.Height);
  for (std::size_t b = 0; b < bars.size(); ++b) std::printf("%s[%d, %d, %d]", b ? ", " : "", bars[b][0], bars[b][1], bars[b][2]);
  std::printf("], \"refusals\": [");
  for (std::size_t r = 0; r < refusals.size(); ++r) std::printf("%s\"%s\"", r ? ", " : "", refusals[r].c_str());
  std::printf("], \"refusedPress\": %d, \"zeroed\": %s, ", refusedPress, session.State().Zeroed ? "true" : "false");
  const Readout& status = session.StatusReadout();
  std::printf("\"status\": {\"what\": %d, \"period\": %.17g}, ", static_cast<int>(status.What), status.Period);
  std::printf("\"leaks\": %s, \"unfinished\": ", session.Leaks() ? "true" : "false");
  if (const auto& r = session.Overlay().Unfinished) {
    std::printf("[%d, %d, %d, %d], ", r->Left, r->Top, r->Right, r->Bottom);
  } else {
    std::printf("null, ");
  }
  const AxisOverlay& overlay = session.Overlay();
  std::printf("\"windowShape\": %zu, \"ghost\": %zu, \"ticks\": [", overlay.WindowShape.size(), overlay.Ghost.size());
  for (std::size_t t = 0; t < overlay.Ticks.size(); ++t) {
    const OverlayTick& k = overlay.Ticks[t];
    std::printf("%s[%d, %d, %d, %d, \"%s\"]", t ? ", " : "", k.X1, k.Y1, k.X2, k.Y2, k.Label.c_str());
  }
  std::printf("], \"challenge\": ");
  if (const ChallengeTarget* target = session.Target()) {
    const ChallengeScore score = session.Score();
    std::printf("{\"level\": %d, \"kind\": %d, \"period\": %d, \"errorPercent\": %.17g, \"solved\": %s, \"wrong\": [",
                target->Level, static_cast<int>(target->What), target->Period, score.ErrorPercent,
                score.Solved ? "true" : "false");
    for (std::size_t w = 0; w < score.Wrong.size(); ++w) std::printf("%s%d", w ? ", " : "", score.Wrong[w]);
    std::printf("]}, ");
  } else {
    std::printf("null, ");
  }
  std::printf("\"lesson\": ");
  if (session.CurrentLesson() != nullptr) {
    std::printf("{\"step\": %d, \"done\": %s}, ", session.LessonStep(), session.LessonDone() ? "true" : "false");
  } else {
    std::printf("null, ");
  }
  PrintArray("signal", session.State().Signal, 256);
  std::printf(", ");
  PrintArray("spectrum", session.State().Spectrum, 512);
  // The document as the CSV export writes it (numbers, commas and line ends only).
  std::string csv;
  try {
    csv = DocumentCsv(session.State());
  } catch (const std::exception&) {
  }
  std::printf(", \"csv\": \"");
  for (const char c : csv) c == '\n' ? std::printf("\\n") : std::printf("%c", c);
  std::printf("\"}\n");
  return 0;
}
