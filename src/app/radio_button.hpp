#pragma once

// A radio button of an auto-exclusive group (the radio buttons of one parent) in which the
// checked button is the group's only tab stop, so Tab and Shift+Tab both land on it. Qt's own
// buttons make the focused button the tab stop, and before any of them has had the focus every
// one is a stop: Shift+Tab then lands on the group's last button, whichever is checked.

#include <QRadioButton>

namespace fourier {

class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  RadioButton(const QString& text, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Gives the checked button of the group the tab stop and takes it from the others; leaves
  // them as they are while none is checked.
  void MoveTabStopToChecked();
};

}  // namespace fourier
