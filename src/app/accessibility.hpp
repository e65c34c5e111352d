#pragma once

// What a screen reader is told of the window's own widgets: the spectrum chart's value is the
// readout of the harmonic chosen on it, the period scroll bar's value is the period it sets.

#include <QScrollBar>

namespace fourier {

// The scroll bar that sets the generator's period: a class of its own only so that screen
// readers can be told the period as its value (the toolkit's own scroll bar answers first).
class PeriodScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  using QScrollBar::QScrollBar;
  // The period snapped to a divisor of 256, as the generator uses it.
  bool Snap = false;

 protected:
  // The style draws no focus on a scroll bar: a dashed frame in the highlight colour shows that
  // the arrow keys move this one.
  void paintEvent(QPaintEvent* event) override;
};

// Installs the accessibility factory for the chart (a PaintBox) and the PeriodScrollBar;
// installing it again does nothing.
void InstallAccessibility();

}  // namespace fourier
