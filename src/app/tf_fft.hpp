#pragma once

// TF_FFT, the one window "Transformacja Fouriera": the paint box Ramka on the left, the panel
// with the controls on the right. The lesson itself lives in the Session: this window turns
// Qt's events into the session's calls, gives it Ramka's picture to draw on, and shows back
// what it is told (the picture, the outline, the readout).

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "app/paint_box.hpp"
#include "app/radio_button.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "session/session.hpp"

namespace fourier {

class TF_FFT : public QWidget, private SessionView {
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
  RadioButton* RBpila = nullptr;     // sawtooth
  RadioButton* RBtrojkat = nullptr;  // triangle
  QCheckBox* CB_dzielnik = nullptr;  // the period snapped to a divisor of 256
  QPushButton* Kl_plus = nullptr;
  QPushButton* Kl_zero = nullptr;
  QPushButton* Kl_szum = nullptr;
  QLabel* Label1 = nullptr;

  // The lesson this window shows.
  Session& Lesson() { return session_; }
  const Session& Lesson() const { return session_; }

  // Shorthands for the session's figures.
  const FormState& State() const { return session_.State(); }
  int RequestsCarriedOut() const { return session_.RequestsCarriedOut(); }
  ChartView View() const { return session_.View(); }
  int Selected() const { return session_.Selected(); }
  // The status line's readout, in the language and locale of now.
  const QString& Readout() const { return readout_; }

  // The client area the window was laid out for.
  QSize sizeHint() const override { return {634, 496}; }
  // The least area that shows the whole panel of controls beside a paint box kLeastBoxWidth
  // wide: below it the controls would be cut. The program's main window keeps to it; the
  // window itself still lays out any size it is given.
  static constexpr int kLeastBoxWidth = 200;
  QSize LeastSize() const;

  // The handlers Qt's events reach; each reports a failure once, in a box.
  void Rysuj();               // the paint cycle: carries out the pending request
  void Resize();              // the window's client area changed size
  void PunktU(int x, int y);  // a mouse press in Ramka

  // Presentation: Ramka drawn `zoom` times larger (PaintBox::SetZoom), its box laid out anew.
  void SetZoom(qreal zoom);

  // Shows a lesson from a file: the generator's controls set to its settings, then the session
  // takes it as one step (Session::Otworz). Refused, the controls are put back and the failure
  // propagates; nothing else changes.
  void Otworz(const Document& document, const GeneratorControls& generator, ChartView view);

 signals:
  void readoutChanged(const QString& text);
  // The document is other than it was (an action, an undo, a redo).
  void documentChanged();
  // A step was recorded, undone or redone.
  void historyChanged();
  // A guided lesson started, moved on or ended.
  void lessonChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  // Every text of the window, in the language chosen.
  void Retranslate();
  void BindHandlers();
  GeneratorControls Controls() const;

  // SessionView.
  Canvas& BeginPass(bool clearsWholeBox) override;
  void EndPass() override;
  void PassWanted() override;
  void DocumentChanged() override;
  void HistoryChanged() override;
  void ReadoutChanged() override;
  void LessonChanged() override;

  QtCanvas canvas_;
  Session session_;
  QString readout_;
  // Inside a paint event a failure's box waits until the event is over.
  bool painting_ = false;
};

}  // namespace fourier
