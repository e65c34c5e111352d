#pragma once

// The lesson without a toolkit: the document and the pending request, the generator's
// settings, the chart's view, the harmonic chosen by keyboard, the gesture under way, the undo
// history and the readout. A front end turns its events into the calls below and is told back
// through its SessionView; the same session serves the desktop window and the web page.
//
// Every action records a request in State().Mode and carries it out at once with one pass of
// the paint cycle (Rysuj), on the canvas the view gives; the first activation, a new size and
// a language change only record theirs and ask the view for a pass. A request still pending
// when a new one comes (a restart, a relayout, a redraw) is carried out first, so neither is
// lost. An action is all or nothing: when its pass is refused (or there is nothing to draw
// on), the document stays as it was, the request is dropped and the failure propagates to the
// front end, which reports it once.

#include <functional>
#include <optional>

#include "dsp/fourier_series.hpp"
#include "dsp/waveform.hpp"
#include "dsp/window_function.hpp"
#include "plot/axis_overlay.hpp"
#include "plot/chart_view.hpp"
#include "plot/drag_path.hpp"
#include "session/challenge.hpp"
#include "session/chart_key.hpp"
#include "session/history.hpp"
#include "session/lesson.hpp"
#include "session/pointing.hpp"
#include "session/readout.hpp"
#include "session/session_view.hpp"
#include "state/form_state.hpp"

namespace fourier {

// A challenge under way: its target, and what the user had before it, to give back.
struct ChallengeState {
  ChallengeTarget Target;
  uint64_t Seed = 0;
  Document SavedDocument;
  History SavedHistory;
  bool SavedNormalize = true;
  double SavedAddedPeriod = 0;
};

class Session {
 public:
  // A new lesson: a restart pending, the generator as `generator`, the box `box` large.
  Session(SessionView& view, const GeneratorControls& generator, BoxSize box);

  const FormState& State() const { return state_; }
  const GeneratorControls& Generator() const { return generator_; }
  BoxSize Box() const { return box_; }
  ChartView View() const { return chartView_; }
  // The harmonic chosen by keyboard, 1..127; 0 before the first chart key.
  int Selected() const { return selected_; }
  const History& Steps() const { return history_; }
  // How many passes have carried out a request so far (a repaint with nothing pending is not
  // counted): tells a request from none when the picture would look the same.
  int RequestsCarriedOut() const { return requestsCarriedOut_; }

  // What the status line reads out, and what the pointer or keyboard points at (the same but
  // while the scroll bar has just set a period), with the column to outline.
  const Readout& StatusReadout() const { return status_; }
  const Readout& PointedReadout() const { return pointedReadout_; }
  const std::optional<PixelRect>& Outline() const { return outline_; }

  // The paint cycle: one pass that carries out the pending request; nothing while none is.
  void Rysuj();

  // The lesson's handlers.
  void Resize(BoxSize box);                          // the paint box has a new size
  void RysujSinus(const GeneratorControls& controls);  // the generator's period or waveform changed
  void Dodaj();                                      // "&Dodaj sin"
  void Zeruj();                                      // "&Zeruj"
  void Dodaj_szum();                                 // "Dodaj &szum"
  void PunktU(int x, int y);                         // a press in the paint box
  // The window was activated. Only the first activation starts the lesson, and only when no
  // request has been carried out before it: where the desktop does not focus a new window,
  // the user's first click activates it, after the click, and a start would wipe the click.
  void Activate();

  // Beyond the lesson's window.
  void Przeciagnij(int x, int y);  // the pointer moved with a button held: every column crossed is clicked
  void Pusc();                     // the button let go: the press and its drag are one step
  void Wskaz(int x, int y);        // the pointer moved: the readout follows
  void Opusc();                    // the pointer left the paint box
  void SetChartFocus(bool focused);  // the chart gained or lost the keyboard
  void KlawiszWykresu(ChartKey key);
  void SetView(ChartView view);
  // Takes a document read from a file (a lesson, a recording, data) with the generator's
  // settings and the view to show it in, as one step, "otwarcie pliku"; the generator and the
  // view are not part of the step, as they never are. The document is drawn as it is, with
  // its Spectrum as given. Refused, nothing changes: the document, the generator and the view
  // stay as they were, and a redraw of them is pending.
  void Otworz(const Document& document, const GeneratorControls& generator, ChartView view);
  void Undo();
  void Redo();
  // The words drawn in the plots changed language: the box is drawn again from the document.
  void Retranslated();
  // Ends a gesture still open, so that what it did is a step before another.
  void EndStep();

  // Whether an edit by click, drag or key rescales the signal to a peak-to-peak range of 5
  // (the lesson's way and the default) or keeps its scale, so that no other harmonic changes.
  bool Normalizes() const { return normalize_; }
  void SetNormalize(bool normalize);

  // The window the chart's spectrum is taken through; the rectangular one (the default) shows
  // the document's own spectrum. Edits are refused, with a word in the status line, while
  // another is chosen: an edit of a windowed spectrum has no inverse to show.
  WindowFunction Window() const { return window_; }
  void SetWindow(WindowFunction window);
  // The waveform added last does not fit the 256 samples a whole number of times while the
  // generator still shows it: its spectrum leaks, and the top band shades the unfinished period.
  bool Leaks() const;

  // Axes over the picture (value scales, harmonic numbers, phase and level marks) and the
  // signal before the last step drawn faintly; off by default. Digits of the overlay's font
  // are `digitWidth` pixels wide.
  bool ShowsAxes() const { return axes_; }
  void SetAxes(bool shown, int digitWidth);
  // What to draw over the picture now; empty while the axes are off.
  const AxisOverlay& Overlay() const { return overlay_; }

  // The challenge: a target (drawn faintly in the middle band) to build from a flat spectrum,
  // with edits that keep the scale and an undo history of its own; leaving it puts back the
  // document, the history and the normalising the user had, bit for bit.
  bool InChallenge() const { return challenge_.has_value(); }
  void StartChallenge(uint64_t seed);
  // The next level, once this one is solved; nothing before.
  void NextLevel();
  void EndChallenge();
  const ChallengeTarget* Target() const { return challenge_ ? &challenge_->Target : nullptr; }
  // How far the signal is from the target; meaningful only in a challenge.
  ChallengeScore Score() const;

  // A guided lesson: its steps move on by themselves when their conditions hold after an
  // action, or by Next; Back goes a step back. Past the last step the lesson is done.
  void StartLesson(Lesson lesson);
  void LessonNext();
  void LessonBack();
  void EndLesson();
  const Lesson* CurrentLesson() const { return lesson_ ? &*lesson_ : nullptr; }
  // The step shown, 0-based; the step count once the lesson is done.
  int LessonStep() const { return lessonStep_; }
  bool LessonDone() const { return lesson_ && lessonStep_ >= static_cast<int>(lesson_->Steps.size()); }

  // The spectrum built term by term. Each is one step and keeps the signal's scale whatever
  // Normalizes() says: the values given are the values read out. A document reset by "&Zeruj"
  // becomes an ordinary one.
  // Harmonic h (1..127) becomes amplitude cos(2 pi h t / 256 + phase), amplitude >= 0 in the
  // signal's units, phase in degrees; ERangeError for anything else.
  void SetHarmonicExactly(int h, double amplitude, double phaseDegrees);
  // The first `terms` harmonics that are not zero stay, every later one (the highest, 128,
  // too) becomes zero; the mean stays.
  void KeepFirstTerms(int terms);
  // Every harmonic and the mean zero: an empty spectrum to build on, unlike "&Zeruj".
  void ClearSpectrum();
  // The signal made of the first `terms` (1..127) non-zero terms of a waveform's series.
  void BuildSeries(Series series, int terms);

 private:
  void Start();
  // Carries out a request still pending, before a handler records its own.
  void CarryOutPending();
  template <class Act>
  void Step(StepName name, Act&& act);
  void BeginStep(StepName name);
  // The pass of Rysuj. `ahead`, when given, runs first on the pass's canvas: it may carry the
  // document forward (committed, as a pass would) and set the request the pass carries out;
  // it returns whether it changed the document. `shown`: the document the picture shows, when
  // `ahead` moves the document on without drawing.
  void Pass(const std::function<bool(Canvas&)>& ahead, const Document* shown = nullptr);
  void EditAt(int x, int y);
  // Counts the harmonic under a click of the gesture, for the step's name.
  void NoteClick(int x, int y);
  void NoteClick(int x, int y, int hit);  // hit: HarmonicUnder the click
  // The clicks of one move of a drag, drawn once (session_drag.cpp).
  void DragAcross(const std::vector<DragClick>& clicks);
  void SetHarmonicStep(int h, long double re, long double im, StepName name);
  // The document as it was before or after a step, redrawn; refused, it stays as it is.
  void Restore(const Document& document);
  void RefreshPointed();
  void RefreshOverlay();
  // True, and the status line says why, while edits are refused.
  bool EditsRefused();
  void SetStatus(const Readout& readout);
  void EnterLevel(int level);
  // Moves the lesson past every step whose condition holds now.
  void AdvanceLesson();
  // The same, as the lesson would stand with `document`.
  void AdvanceLessonAt(const Document& document);
  // One step to `document`, drawn whole; refused, nothing changes.
  void ReplaceDocument(StepName name, const Document& document);

  SessionView& view_;
  FormState state_;
  Document committed_;  // the document as the last pass left it: what a refused action keeps
  GeneratorControls generator_;
  BoxSize box_;
  ChartView chartView_ = ChartView::Amplitude;
  bool normalize_ = true;
  bool axes_ = false;
  WindowFunction window_ = WindowFunction::Rectangular;
  double addedPeriod_ = 0;  // the period of the waveform added last; 0 when none since a reset
  int digitWidth_ = 6;
  AxisOverlay overlay_;
  std::optional<ChallengeState> challenge_;
  std::optional<Lesson> lesson_;
  int lessonStep_ = 0;
  bool activated_ = false;
  int requestsCarriedOut_ = 0;
  History history_;

  // The step open: the document before it, what it is called, and for a gesture the
  // harmonics it edited and where the pointer last was.
  bool stepOpen_ = false;
  Document stepBefore_;
  StepName stepName_;
  bool gesture_ = false;
  int gestureFirst_ = 0;
  int gestureCount_ = 0;
  int lastX_ = 0;
  int lastY_ = 0;

  // What the pointer and the keyboard point at.
  bool hovering_ = false;
  bool chartFocus_ = false;
  Pointed pointed_;
  int selected_ = 0;
  Readout pointedReadout_;
  Readout status_;
  std::optional<PixelRect> outline_;
};

}  // namespace fourier
