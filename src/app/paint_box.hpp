#pragma once

// Ramka, the paint box: it keeps the picture the paint cycle last drew and shows it whenever
// it is repainted, so an uncovered window shows its plots again; after a pass it repaints only
// what the pass drew. It draws nothing of its own: before the first pass it shows the window's
// background colour. Presses of the left, right or middle
// button are reported as mouseDown, the second press of a double click too.
//
// On top of the picture, never in it, the box draws an outline (the harmonic under the
// pointer or the one chosen by keyboard), so taking the outline away shows the picture as it
// was. It reports the pointer's moves, with a button held or not, its leaving, the release
// of a button and the chart's keys.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "platform/qt/picture_memory.hpp"
#include "plot/axis_overlay.hpp"

namespace fourier {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent);

  // The picture for a pass at the box's current size and the screen's device-pixel ratio, made
  // anew only when these change (filled with the window's background unless the pass to come
  // clears the whole box: `cleared`); null when the box has no area.
  QImage* Picture(bool cleared);

  // The picture as last drawn.
  const QImage& Shown() const { return picture_; }

  // Presentation: the box is drawn as on a screen `zoom` times the display's scale, so its
  // lines and texts grow `zoom` times while it holds Box() = its size / zoom box pixels. Every
  // position the box reports and is given (the pointer, the outline, the overlay) is in box
  // pixels. 1 is the lesson's own scale.
  void SetZoom(qreal zoom);
  qreal Zoom() const { return zoom_; }
  QSize Box() const;

  // Shows the parts of the picture a pass drew, given in device pixels.
  void Show(const QRegion& drawn);

  // The outline drawn around a column, over the picture and outside the column so that what it
  // outlines stays in view, in the box's pixels; an empty rectangle draws none.
  void SetOutline(const QRect& outline);
  QRect Outline() const { return outline_; }

  // The axes drawn over the picture, never in it, in the box's pixels; empty draws none.
  void SetOverlay(const AxisOverlay& overlay);
  const AxisOverlay& Overlay() const { return overlay_; }
  // The font of the overlay's labels.
  static QFont OverlayFont();

  // The keys the chart answers to; any other goes on to the window.
  static bool IsChartKey(int key);

 signals:
  void mouseDown(int x, int y);
  void pointerMoved(int x, int y, bool buttonHeld);
  void pointerLeft();
  void mouseUp();
  void chartKey(int key);
  // Space while the chart has the keyboard: play or stop the tone.
  void playKey();
  void focusChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Press(QMouseEvent* event);

  void PaintOverlay(QPainter& painter) const;
  void PaintOutline(QPainter& painter) const;
  // A rectangle of box pixels in the widget's own, wide enough for what is drawn around it.
  QRect ToWidget(const QRect& box) const;
  // The box pixel under a point of the widget.
  QPoint BoxPoint(QPointF at) const;

  // Asks for the part of the box to be painted again, unless all of it is to be already.
  void Repaint(const QRect& part);

  QRect outline_;
  qreal zoom_ = 1;
  AxisOverlay overlay_;
  // A resize asked Qt to paint the whole box, and it has not been painted since: the picture
  // of the new size and the pass drawn into it (in the window's paint event, before the box's)
  // need not ask again, which would paint the box twice.
  bool wholePending_ = false;
  PictureMemory memory_;  // the picture's pixels, kept from picture to picture
  QImage picture_;
};

}  // namespace fourier
