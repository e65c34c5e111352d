// A drag across the chart, drawn once per move: a fast hand's move crosses many columns, and
// a pass per column redrew the chart and the middle band once each (126 times across a 4K
// chart). The edit a click makes depends only on the document and the click, so every column
// but one is worked out without drawing (ColumnEdits: the signal rebuilt only where it is
// read), and one pass draws what the move leaves. The
// document, the picture, the refusal and the step come out as the clicks one by one give them.

#include <cstddef>
#include <utility>

#include "pass/column_edits.hpp"
#include "plot/band_layout.hpp"
#include "session/pointing.hpp"
#include "session/session.hpp"

namespace fourier {

void Session::DragAcross(const std::vector<DragClick>& clicks) {
  // The pass that draws is the last click that draws anything, or the first that is refused:
  // a click after the last drawing one changes and draws nothing, and a refused one ends the
  // gesture. Its pass redraws the chart and the middle band whole (or, refused, the whole
  // box), over everything the clicks before it would have drawn.
  std::size_t drawing = clicks.size() - 1;
  const ChartGeometry chart = LayOutBands(box_.Width, box_.Height).Chart(128);
  const auto note = [&](std::size_t k) {
    NoteClick(clicks[k].X, clicks[k].Y, HarmonicUnder(chart, clicks[k].X, clicks[k].Y));
  };
  std::vector<std::pair<std::size_t, Document>> lessonSteps;  // what each click left, for a guided lesson
  state_.ClickX = clicks[drawing].X;
  state_.ClickY = clicks[drawing].Y;
  state_.KeepScale = !normalize_;
  state_.Mode = ModeEdit;
  const Document onScreen = committed_;  // the pass draws over its picture
  Pass([&](Canvas& canvas) {
    ColumnEdits edits(state_, !normalize_, canvas, box_.Width, box_.Height, generator_, chartView_, window_);
    bool refused = false;
    for (std::size_t k = 0; k < clicks.size(); ++k) {
      try {
        if (!edits.Click(clicks[k].X, clicks[k].Y)) continue;
      } catch (...) {
        // The pass of this click refuses it again, drawing the whole box from what the clicks
        // before it left.
        drawing = k;
        refused = true;
        break;
      }
      drawing = k;
      if (lesson_) lessonSteps.emplace_back(k, edits.Current());
    }
    const Document beforeDrawing = refused ? edits.Current() : edits.BeforeLastDrawn();
    for (std::size_t k = 0; k <= drawing; ++k) note(k);
    // The lesson as it would have stood after each click before the one drawn.
    for (const auto& [k, document] : lessonSteps) {
      if (k < drawing) AdvanceLessonAt(document);
    }
    const bool moved = beforeDrawing != committed_;
    static_cast<Document&>(state_) = beforeDrawing;
    committed_ = beforeDrawing;
    state_.ClickX = clicks[drawing].X;
    state_.ClickY = clicks[drawing].Y;
    state_.KeepScale = !normalize_;
    state_.Mode = ModeEdit;
    return moved;
  }, &onScreen);
  // The clicks after the one drawn hit columns but change nothing.
  for (std::size_t k = drawing + 1; k < clicks.size(); ++k) note(k);
  state_.ClickX = clicks.back().X;
  state_.ClickY = clicks.back().Y;
}

}  // namespace fourier
