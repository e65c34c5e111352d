#include "session/session.hpp"

#include <exception>

#include "pass/paint_cycle.hpp"

namespace fourier {

Session::Session(SessionView& view, const GeneratorControls& generator, BoxSize box)
    : view_(view), generator_(generator), box_(box) {}

void Session::Rysuj() { Pass({}); }

void Session::Pass(const std::function<bool(Canvas&)>& ahead, const Document* shown) {
  if (state_.Mode == ModeIdle) return;  // a repaint with nothing pending: the kept picture shows
  ++requestsCarriedOut_;
  const bool clears = state_.Mode == ModeRestart || state_.Mode == ModeRelayout;
  Canvas* canvas = nullptr;
  try {
    canvas = &view_.BeginPass(clears);
  } catch (...) {
    // Nothing to draw on: the request ends as a refused one does, once, and the document is
    // what the user had (a handler may have changed Zeroed already).
    static_cast<Document&>(state_) = committed_;
    state_.Mode = ModeIdle;
    throw;
  }
  // Succeeded or refused, the document is now what the user has: the next action starts from
  // it, and the pass's picture (or the redraw after a refusal) is shown.
  bool movedAhead = false;
  const auto finish = [this, &movedAhead] {
    view_.EndPass();
    const bool changed = movedAhead || static_cast<const Document&>(state_) != committed_;
    committed_ = state_;
    if (changed) view_.DocumentChanged();
  };
  try {
    if (ahead) movedAhead = ahead(*canvas);
    RunPaintPass(state_, committed_, *canvas, box_.Width, box_.Height, generator_, chartView_, window_, shown);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  RefreshOverlay();
  RefreshPointed();  // the values read out may have changed
  AdvanceLesson();
}

void Session::SetAxes(bool shown, int digitWidth) {
  axes_ = shown;
  digitWidth_ = digitWidth;
  RefreshOverlay();
  view_.ReadoutChanged();
}

void Session::RefreshOverlay() {
  overlay_ = {};
  if (axes_) {
    try {
      TSampleArray wave;
      GenerateWaveform(generator_, 256, wave);
      // The signal before the last step, while there is one to take back.
      const TSampleArray* before = history_.CanUndo() ? &history_.ToUndo().Before.Signal : nullptr;
      overlay_ = AxesOf(box_.Width, box_.Height, wave, state_.Signal, state_.Spectrum, state_.Zeroed, chartView_,
                        before, digitWidth_);
    } catch (const std::exception&) {
      overlay_ = {};
    }
  }
  overlay_.WindowShape = WindowShapeOf(box_.Width, box_.Height, window_);
  if (challenge_) overlay_.Target = CurveOver(box_.Width, box_.Height, state_.Signal, challenge_->Target.Signal.Signal);
  if (Leaks()) overlay_.Unfinished = UnfinishedPeriodOf(box_.Width, box_.Height, addedPeriod_);
}

bool Session::Leaks() const {
  return addedPeriod_ > 0 && LeavesUnfinishedPeriod(addedPeriod_) && PeriodOf(generator_) == addedPeriod_;
}

void Session::SetWindow(WindowFunction window) {
  if (window == window_) return;
  EndStep();
  CarryOutPending();
  window_ = window;
  state_.Mode = ModeRedraw;
  Rysuj();
}

bool Session::EditsRefused() {
  if (window_ == WindowFunction::Rectangular) return false;
  // An edit of a windowed spectrum has no inverse the lesson could show.
  SetStatus({.What = Readout::Kind::EditNeedsRectangularWindow});
  return true;
}

void Session::CarryOutPending() {
  // A new request would overwrite it, and the first picture, the new size or the plots' new
  // words would never be drawn.
  if (state_.Mode != ModeIdle) Rysuj();
}

void Session::Resize(BoxSize box) {
  box_ = box;
  // A new size redraws the user's document as it is (a pending redraw is part of that); a
  // restart still pending stays a restart.
  if (state_.Mode != ModeRestart) state_.Mode = ModeRelayout;
  view_.PassWanted();
}

void Session::RysujSinus(const GeneratorControls& controls) {
  const bool periodMoved =
      controls.Position != generator_.Position || controls.SnapPeriod != generator_.SnapPeriod;
  generator_ = controls;
  // While the scroll bar moves, the status line tells the period it sets, even when the
  // waveform cannot be drawn.
  const auto showPeriod = [&] {
    if (periodMoved) SetStatus(PeriodReadout(controls));
  };
  try {
    CarryOutPending();
    state_.Mode = ModeWaveform;
    Rysuj();
  } catch (...) {
    showPeriod();
    throw;
  }
  showPeriod();
}

template <class Act>
void Session::Step(StepName name, Act&& act) {
  CarryOutPending();
  BeginStep(name);
  try {
    act();
  } catch (...) {
    EndStep();
    throw;
  }
  EndStep();
}

namespace {

// The step of "&Dodaj sin" names the waveform it added, so the Edycja menu tells a square wave
// from a sine. Of several checked, the generator draws the last in this order, so it wins here.
const char* AddedWaveformName(const GeneratorControls& generator) {
  if (generator.Triangle) return FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie fali trójkątnej");
  if (generator.Sawtooth) return FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie fali piłokształtnej");
  if (generator.Impulses) return FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie impulsów");
  if (generator.Square) return FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie fali prostokątnej");
  return FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie sinusa");
}

}  // namespace

void Session::Dodaj() {
  Step({AddedWaveformName(generator_)}, [this] {
    state_.Mode = ModeAdd;
    Rysuj();
  });
  // A period that does not fit the 256 samples a whole number of times smears the spectrum:
  // the top band shades where the record cuts it, and the status line says why.
  addedPeriod_ = PeriodOf(generator_);
  RefreshOverlay();
  if (Leaks()) SetStatus({.What = Readout::Kind::Leakage, .Period = addedPeriod_});
  view_.ReadoutChanged();
  AdvanceLesson();
}

void Session::Zeruj() {
  addedPeriod_ = 0;  // nothing added since
  Step({FOURIER_TRANSLATE_NOOP("fourier::Session", "zerowanie")}, [this] {
    state_.Zeroed = true;
    state_.Mode = ModeRestart;
    Rysuj();
  });
}

void Session::Dodaj_szum() {
  Step({FOURIER_TRANSLATE_NOOP("fourier::Session", "dodanie szumu")}, [this] {
    state_.Zeroed = false;
    state_.Mode = ModeNoise;
    Rysuj();
  });
}

void Session::ReplaceDocument(StepName name, const Document& document) {
  Step(name, [&] {
    static_cast<Document&>(state_) = document;
    state_.Mode = ModeReplace;
    Rysuj();
  });
}

void Session::Activate() {
  if (activated_) return;
  activated_ = true;
  if (requestsCarriedOut_ == 0) Start();
}

void Session::Start() {
  state_.Mode = ModeRestart;
  state_.Zeroed = false;
  view_.PassWanted();  // at once, rather than at some later repaint
}

void Session::BeginStep(StepName name) {
  EndStep();
  stepOpen_ = true;
  stepBefore_ = state_;
  stepName_ = name;
}

void Session::EndStep() {
  if (!stepOpen_) return;
  stepOpen_ = false;
  StepName name = stepName_;
  if (gesture_) {
    gesture_ = false;
    name = gestureCount_ > 1 ? StepName{FOURIER_TRANSLATE_NOOP("fourier::Session", "przeciągnięcie po widmie")}
                             : StepName{FOURIER_TRANSLATE_NOOP("fourier::Session", "zmianę harmonicznej %1"),
                                        gestureFirst_};
  }
  // A refused action or a click that hit nothing changed nothing: no step.
  const Document& after = state_;
  if (after == stepBefore_) return;
  history_.Push(name, stepBefore_, after);
  RefreshOverlay();
  view_.HistoryChanged();
}

void Session::SetView(ChartView view) {
  if (view == chartView_) return;
  EndStep();
  CarryOutPending();
  chartView_ = view;
  state_.Mode = ModeRedraw;
  Rysuj();
}

void Session::Otworz(const Document& document, const GeneratorControls& generator, ChartView view) {
  const GeneratorControls oldGenerator = generator_;
  const ChartView oldView = chartView_;
  Step({FOURIER_TRANSLATE_NOOP("fourier::Session", "otwarcie pliku")}, [&] {
    generator_ = generator;
    chartView_ = view;
    static_cast<Document&>(state_) = document;
    state_.Mode = ModeRedraw;
    try {
      Rysuj();
    } catch (...) {
      // The pass put the document back but drew it with the file's generator and view.
      generator_ = oldGenerator;
      chartView_ = oldView;
      state_.Mode = ModeRedraw;
      view_.PassWanted();
      throw;
    }
  });
}

void Session::Restore(const Document& document) {
  CarryOutPending();
  static_cast<Document&>(state_) = document;
  state_.Mode = ModeReplace;
  Rysuj();
}

void Session::Undo() {
  // A gesture still open is a step of its own, taken back first.
  EndStep();
  if (!history_.CanUndo()) return;
  Restore(history_.ToUndo().Before);
  history_.Undone();
  RefreshOverlay();
  view_.HistoryChanged();
}

void Session::Redo() {
  EndStep();
  if (!history_.CanRedo()) return;
  Restore(history_.ToRedo().After);
  history_.Redone();
  RefreshOverlay();
  view_.HistoryChanged();
}

void Session::Retranslated() {
  CarryOutPending();
  state_.Mode = ModeRedraw;
  view_.PassWanted();
}

void Session::SetHarmonicStep(int h, long double re, long double im, StepName name) {
  if (EditsRefused()) return;
  Step(name, [&] {
    state_.Harmonic = h;
    state_.Re = static_cast<double>(re);
    state_.Im = static_cast<double>(im);
    state_.KeepScale = !normalize_;
    state_.Mode = ModeSetHarmonic;
    Rysuj();
  });
}

}  // namespace fourier
