#pragma once

// What the in-process window benchmark needs to see a window paint: a counter of paint events,
// the yardstick's box that shows a picture, event processing until a condition holds, and the
// point of a press on bar 5 of the lesson's chart.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "app/tf_fft.hpp"
#include "plot/band_layout.hpp"

namespace fourier::bench {

// Counts the paint events of a widget and, for the paint box, how many requests the window
// had carried out when it was painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<int()> requests) : requests_(std::move(requests)) {}
  int paints = 0;
  int requestsAtLastPaint = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      requestsAtLastPaint = requests_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<int()> requests_;
};

// The yardstick's window: a child of the paint box's size that shows its picture.
class Box : public QWidget {
 public:
  using QWidget::QWidget;
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
  }
};

inline void Settle() {
  for (int n = 0; n < 3; ++n) QApplication::processEvents();
}

// Processes events until done() or a few seconds have passed; false then.
inline bool ProcessUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    QApplication::processEvents();
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
  return true;
}

// A press in the column of bar 5 (harmonic 4), a tenth of the chart's height above the
// baseline, in the paint box's pixels: lower than the tallest bar, so that presses again and
// again keep the spectrum's size instead of growing it.
inline QPoint BarPress(int boxWidth, int boxHeight) {
  const ChartGeometry g = LayOutBands(boxWidth, boxHeight).Chart(128);
  const QPoint at((BarLeftOf(g, 5) + g.BarWidth / 2).value(),
                  (g.ChartBase - std::max(1, (g.ChartBase - g.ChartTop).value() / 10)).value());
  // Off the bar, the action would time a press that edits nothing.
  if (BarAt(g, 128, at.x(), at.y()) != 5) throw std::logic_error("the press misses bar 5");
  return at;
}

}  // namespace fourier::bench
