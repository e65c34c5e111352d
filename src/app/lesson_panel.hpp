#pragma once

// The guided lesson's panel beside the window: the lesson's title, the step's text and its
// number, Back, Next and End; the control the step asks for is outlined in the window.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "session/session.hpp"

namespace fourier {

class LessonPanel : public QWidget {
  Q_OBJECT

 public:
  // `window` holds the controls a step may name (by their object names).
  LessonPanel(Session& session, QWidget* window, QWidget* parent);

  QLabel* Title = nullptr;
  QLabel* Progress = nullptr;  // "Krok 2 z 8"
  QLabel* Text = nullptr;
  QPushButton* Back = nullptr;
  QPushButton* Next = nullptr;
  QPushButton* End = nullptr;

  // Shows the session's lesson and step (nothing when there is none), outlining its control.
  void Refresh();
  void Retranslate();
  // The control outlined now; null for none.
  QWidget* Outlined() const { return outlined_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Outline(QWidget* control);
  void Watch(QWidget* control);  // follows the control's moves, and its boxes'
  void PlaceOutline();

  Session& session_;
  QWidget* window_;
  QWidget* highlight_ = nullptr;  // the outline, a frame over the window
  QWidget* outlined_ = nullptr;
  std::vector<QPointer<QWidget>> watched_;  // the control and the boxes holding it
};

}  // namespace fourier
