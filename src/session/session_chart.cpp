// The chart under the pointer and the keyboard: presses and drags that edit it, the keys that
// step a harmonic, and the readout of what is pointed at.

#include "session/session.hpp"

#include <algorithm>
#include <vector>

#include "dsp/exact_spectrum.hpp"
#include "pass/harmonic_steps.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"

namespace fourier {

void Session::PunktU(int x, int y) {
  // A press opens a gesture: it and the drag that may follow are one step, closed when the
  // button is let go.
  CarryOutPending();
  if (EditsRefused()) return;
  BeginStep({});
  gesture_ = true;
  gestureFirst_ = 0;
  gestureCount_ = 0;
  try {
    EditAt(x, y);
  } catch (...) {
    EndStep();  // a refused press is the whole gesture: the drag that follows edits nothing
    throw;
  }
}

void Session::NoteClick(int x, int y) { NoteClick(x, y, HarmonicUnder(box_, x, y)); }

void Session::NoteClick(int x, int y, int hit) {
  lastX_ = x;
  lastY_ = y;
  if (hit > 0 && hit != gestureFirst_) {
    if (gestureCount_ == 0) gestureFirst_ = hit;
    ++gestureCount_;
  }
}

void Session::EditAt(int x, int y) {
  NoteClick(x, y);
  state_.ClickX = x;
  state_.ClickY = y;
  state_.KeepScale = !normalize_;
  state_.Mode = ModeEdit;
  Rysuj();
}

void Session::Przeciagnij(int x, int y) {
  if (!gesture_) return;
  CarryOutPending();
  const ChartGeometry g = LayOutBands(box_.Width, box_.Height).Chart(128);
  const std::vector<DragClick> clicks = ColumnsEntered(g, 128, lastX_, lastY_, x, y);
  lastX_ = x;
  lastY_ = y;
  try {
    if (clicks.size() > 1) {
      DragAcross(clicks);
    } else {
      for (const DragClick& click : clicks) EditAt(click.X, click.Y);
    }
  } catch (...) {
    // A refused edit ends the gesture: one report, and what it did before is its step.
    EndStep();
    throw;
  }
  lastX_ = x;  // EditAt noted the last click; the pointer is here
  lastY_ = y;
}

void Session::Pusc() { EndStep(); }

void Session::KlawiszWykresu(ChartKey key) {
  EndStep();
  CarryOutPending();
  hovering_ = false;  // the keyboard's choice shows until the pointer moves again
  const int last = kHarmonicCount;
  switch (key) {
    case ChartKey::Left: selected_ = std::max(1, selected_ - 1); break;
    case ChartKey::Right: selected_ = std::min(last, selected_ + 1); break;
    case ChartKey::Home: selected_ = 1; break;
    case ChartKey::End: selected_ = last; break;
    case ChartKey::Up:
    case ChartKey::Down:
    case ChartKey::Delete: {
      if (selected_ > 0 && EditsRefused()) return;
      if (selected_ == 0) {
        selected_ = 1;  // the first key shows which harmonic the next ones change
        break;
      }
      const StepName name{key == ChartKey::Delete
                              ? FOURIER_TRANSLATE_NOOP("fourier::Session", "usunięcie harmonicznej %1")
                              : FOURIER_TRANSLATE_NOOP("fourier::Session", "zmianę harmonicznej %1"),
                          selected_};
      // Keeping the scale, the step is worked out on the spectrum the pass will edit.
      Document edited = state_;
      if (!normalize_) MakeSpectrumExact(edited);
      const auto parts = key == ChartKey::Delete
                             ? RemoveHarmonic(edited, selected_)
                             : StepHarmonic(edited, selected_, key == ChartKey::Up ? 1 : -1, chartView_);
      if (parts) SetHarmonicStep(selected_, parts->re, parts->im, name);
      break;
    }
  }
  RefreshPointed();
}

void Session::Wskaz(int x, int y) {
  hovering_ = true;
  pointed_ = PointAt(box_, x, y);
  RefreshPointed();
}

void Session::Opusc() {
  hovering_ = false;
  RefreshPointed();
}

void Session::SetChartFocus(bool focused) {
  chartFocus_ = focused;
  RefreshPointed();
}

void Session::RefreshPointed() {
  Pointed shown;
  if (hovering_ && pointed_.What != Pointed::Kind::Nothing) {
    shown = pointed_;
  } else if (chartFocus_ && selected_ > 0) {
    shown = {Pointed::Kind::Harmonic, selected_};
  }
  outline_ = shown.What == Pointed::Kind::Harmonic ? HarmonicColumn(box_, shown.Index) : std::nullopt;
  pointedReadout_ = ReadoutOf(state_, generator_, shown);
  pointedReadout_.ScaleKept = shown.What == Pointed::Kind::Harmonic && !normalize_;
  SetStatus(pointedReadout_);
}

void Session::SetStatus(const Readout& readout) {
  status_ = readout;
  view_.ReadoutChanged();
}

}  // namespace fourier
