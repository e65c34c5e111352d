#pragma once

// TF_FFT, the one window "Transformacja Fouriera": the paint box Ramka on the left, the panel
// with the controls on the right, the window's state, and the handlers that turn the user's
// actions into paint requests for the paint cycle Rysuj.
//
// Around the lesson's own handlers: the chart's view, drag editing, the chart's keys, the
// readout of what the pointer or the keyboard points at, and the undo steps, each reported
// with the document before and after it.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "app/paint_box.hpp"
#include "app/radio_button.hpp"
#include "app/readout.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "plot/chart_view.hpp"
#include "state/form_state.hpp"

namespace fourier {

// What an undo step is called: its text as written (marked for translation) and the harmonic
// it names, so the menu can name it again in another language.
struct StepName {
  const char* Source = nullptr;
  int Number = 0;
  // In the language spoken now: "zmianę harmonicznej 3".
  QString Text() const;
};

class TF_FFT : public QWidget {
  Q_OBJECT

 public:
  explicit TF_FFT(QWidget* parent = nullptr);

  // The controls, owned by the window through Qt's parent links.
  PaintBox* Ramka = nullptr;
  QFrame* Panel1 = nullptr;
  QScrollBar* SB_T = nullptr;
  QLabel* L_sinus = nullptr;
  RadioButton* RBs = nullptr;
  RadioButton* RBp = nullptr;
  RadioButton* RBt = nullptr;
  QPushButton* Kl_plus = nullptr;
  QPushButton* Kl_zero = nullptr;
  QPushButton* Kl_szum = nullptr;
  QLabel* Label1 = nullptr;

  // The state the handlers record and the paint cycle carries out.
  const FormState& State() const { return state_; }

  // How many passes have carried out a request so far (a repaint with nothing pending is not
  // counted): lets a test tell a request from none when the picture would look the same.
  int RequestsCarriedOut() const { return requestsCarriedOut_; }

  // What the chart shows, the harmonic chosen by keyboard (0: none) and the readout the
  // status bar shows for the paint box.
  ChartView View() const { return view_; }
  int Selected() const { return selected_; }
  const QString& Readout() const { return readout_; }

  // The client area the window was laid out for.
  QSize sizeHint() const override { return {634, 496}; }

  // The paint cycle: one pass that carries out the request in Mode on Ramka's picture.
  void Rysuj();

  // Handlers.
  void Resize();              // the window's client area changed size
  void RysujSinus();          // the scroll bar moved or another waveform was chosen
  void Dodaj();               // "&Dodaj sin"
  void Start();               // the first activation
  void Zeruj();               // "&Zeruj"
  void Dodaj_szum();          // "Dodaj &szum"
  void PunktU(int x, int y);  // a mouse press in Ramka

  // Beyond the lesson's window.
  void SetView(ChartView view);            // the view menu
  void Restore(const Document& document);  // undo and redo: the document as it was, redrawn
  void Przeciagnij(int x, int y);          // the pointer moved with a button held
  void Pusc();                             // the last button let go: the gesture is one step
  void Wskaz(int x, int y);                // the pointer moved: the readout follows
  void Opusc();                            // the pointer left Ramka
  void KlawiszWykresu(int key);            // a chart key in Ramka
  // Ends the step of a gesture still open, so that what it did is a step before another.
  void EndStep();

 signals:
  // An action changed the document: `text` names it for the undo menu ("zerowanie").
  void stepDone(const fourier::StepName& name, const fourier::Document& before, const fourier::Document& after);
  void readoutChanged(const QString& text);
  // A pass left the document other than it was (an action, an undo, a redo).
  void documentChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  // Every text of the window, in the language chosen.
  void Retranslate();
  void BindHandlers();
  // Carries out a restart or relayout still pending, before a handler records its own request.
  void CarryOutPending();
  // An action that is one undo step: from the document as it is now to what `act` leaves.
  template <class Act>
  void Step(StepName name, Act&& act);
  void BeginStep(StepName name);
  // A click of the gesture at (x, y), as PunktU carries it out, noting the harmonic it hit.
  void EditAt(int x, int y);
  void SetHarmonicStep(int h, long double re, long double im, StepName name);
  GeneratorControls Controls() const;
  // The outline and the readout of what is pointed at: the pointer over Ramka, otherwise the
  // keyboard's harmonic while Ramka has the focus.
  void RefreshPointed();

  FormState state_;
  Document committed_;  // the document as the last pass left it: what a refused action keeps
  QtCanvas canvas_;
  bool activated_ = false;
  int requestsCarriedOut_ = 0;

  ChartView view_ = ChartView::Amplitude;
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
  Pointed pointed_;
  int selected_ = 0;
  QString readout_;
};

}  // namespace fourier
