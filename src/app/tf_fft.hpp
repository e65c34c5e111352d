#pragma once

// TF_FFT, the one window "Transformacja Fouriera": the paint box Ramka on the left, the panel
// with the controls on the right, the window's state, and the handlers that turn the user's
// actions into paint requests for the paint cycle Rysuj.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "app/paint_box.hpp"
#include "app/radio_button.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "state/form_state.hpp"

namespace fourier {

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void BindHandlers();
  // Carries out a restart or relayout still pending, before a handler records its own request.
  void CarryOutPending();

  FormState state_;
  Document committed_;  // the document as the last pass left it: what a refused action keeps
  QtCanvas canvas_;
  bool activated_ = false;
  int requestsCarriedOut_ = 0;
};

}  // namespace fourier
