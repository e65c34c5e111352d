#pragma once

// A session on a 513 x 480 box with a recording front end and noise seeded the same way on
// every run, and the moves a student makes. On that box: bars 3 px wide from x = 64 + 3i,
// baseline 445, tallest bar 147 px.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "pass/paint_cycle.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"
#include "session/recording_view.hpp"
#include "session/session.hpp"

namespace fourier {

inline constexpr BoxSize kBox{513, 480};
inline const GeneratorControls kSine{};
inline const GeneratorControls kSquare256{100, false, true, false};

inline uint64_t FixedClock() { return 20261215; }

class SessionTest : public testing::Test {
 public:
  SessionTest() { SetRandomizeClock(FixedClock); }
  ~SessionTest() override { SetRandomizeClock(nullptr); }

  // The window shown and activated: the first pass fills the signal with noise.
  void Begin() {
    session.Activate();
    session.Rysuj();
  }
  // "&Zeruj", the square wave at period 256, "&Dodaj sin": odd harmonics 1/k.
  void BuildTheSquareWave() {
    Begin();
    session.Zeruj();
    session.RysujSinus(kSquare256);
    session.Dodaj();
  }
  // A point in the column of harmonic h, `above` pixels over the baseline.
  static std::pair<int, int> OnHarmonic(int h, int above = 0, BoxSize box = kBox) {
    const ChartGeometry g = LayOutBands(box.Width, box.Height).Chart(128);
    return {BarLeftOf(g, h + 1).value() + g.BarWidth.value() / 2, g.ChartBase.value() - above};
  }
  void Click(std::pair<int, int> at) {
    session.PunktU(at.first, at.second);
    session.Pusc();
  }
  const Document& Doc() const { return session.State(); }
  // The calls a redraw of `document` makes, as the picture a redraw shows.
  static std::vector<CanvasCall> Redrawn(const Document& document, const GeneratorControls& controls,
                                         ChartView view = ChartView::Amplitude) {
    RecordingCanvas canvas;
    RedrawDocument(document, canvas, kBox.Width, kBox.Height, controls, view);
    return canvas.Calls();
  }

  RecordingView view;
  Session session{view, kSine, kBox};
};

}  // namespace fourier
