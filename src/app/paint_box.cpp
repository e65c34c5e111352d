#include "app/paint_box.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace fourier {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

QImage* PaintBox::Picture() {
  if (width() <= 0 || height() <= 0) {
    picture_ = QImage();
    return nullptr;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize device(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  if (picture_.size() != device || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(device, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(palette().color(QPalette::Window));
  }
  return &picture_;
}

void PaintBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}

void PaintBox::mousePressEvent(QMouseEvent* event) { Press(event); }

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void PaintBox::Press(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  const QPoint at = event->position().toPoint();
  emit mouseDown(at.x(), at.y());
}

}  // namespace fourier
