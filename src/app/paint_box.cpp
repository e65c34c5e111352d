#include "app/paint_box.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace fourier {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // The box paints all of itself: the window need not fill the background under it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Readouts follow the pointer without a button held.
  setMouseTracking(true);
  // Reached by Tab for the chart's keys; a click keeps the focus where it was, as it always did.
  setFocusPolicy(Qt::TabFocus);
}

QImage* PaintBox::Picture(bool cleared) {
  if (width() <= 0 || height() <= 0) {
    picture_ = QImage();
    return nullptr;
  }
  const qreal ratio = devicePixelRatioF() * zoom_;
  const QSize box = Box();
  if (box.isEmpty()) {
    picture_ = QImage();
    return nullptr;
  }
  const QSize device(static_cast<int>(std::ceil(box.width() * ratio)),
                     static_cast<int>(std::ceil(box.height() * ratio)));
  if (picture_.size() != device || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage();  // the memory may be made anew: nothing may point into the old
    picture_ = memory_.Make(device.width(), device.height());
    const QColor ground = palette().color(QPalette::Window);
    if (!cleared) {
      picture_.fill(ground);  // any pass but a clearing one would leave old pixels showing
    } else {
      // The clear writes the device pixels of whole box pixels: at a fractional ratio a strip
      // of less than one is left at the right and bottom edges.
      const int wholeWidth = static_cast<int>(std::floor(box.width() * ratio));
      const int wholeHeight = static_cast<int>(std::floor(box.height() * ratio));
      QPainter strip(&picture_);
      strip.fillRect(wholeWidth, 0, device.width() - wholeWidth, device.height(), ground);
      strip.fillRect(0, wholeHeight, device.width(), device.height() - wholeHeight, ground);
    }
    picture_.setDevicePixelRatio(ratio);
    Repaint(rect());  // a new picture is shown whole
  }
  return &picture_;
}

void PaintBox::Show(const QRegion& drawn) {
  if (drawn.isEmpty() || picture_.isNull()) return;
  // The logical pixels that hold any of the drawn device pixels.
  const qreal ratio = picture_.devicePixelRatio() / zoom_;
  for (const QRect& part : drawn) {
    const int left = static_cast<int>(std::floor(part.left() / ratio));
    const int top = static_cast<int>(std::floor(part.top() / ratio));
    const int right = static_cast<int>(std::ceil((part.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((part.bottom() + 1) / ratio));
    Repaint(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
  }
}

void PaintBox::Repaint(const QRect& part) {
  if (!wholePending_) update(part);
}

void PaintBox::resizeEvent(QResizeEvent* event) {
  // Qt paints a resized widget whole (it has no static contents).
  wholePending_ = isVisible();
  QWidget::resizeEvent(event);
}

void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  if (exposed.contains(rect())) wholePending_ = false;
  if (picture_.isNull()) {
    painter.fillRect(exposed, palette().color(QPalette::Window));  // nothing drawn yet
    return;
  }
  // Only the parts asked for: after an edit, the middle band and a column of the chart, not
  // all that lies between them.
  const qreal ratio = picture_.devicePixelRatio() / zoom_;
  for (const QRect& part : event->region()) {
    const QRectF source(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio);
    // A zoomed box may leave a strip of less than a box pixel at its right and bottom edges.
    if (source.right() > picture_.width() || source.bottom() > picture_.height()) {
      painter.fillRect(part, palette().color(QPalette::Window));
    }
    painter.drawImage(QRectF(part), picture_, source);
  }
  painter.save();
  painter.scale(zoom_, zoom_);
  PaintOverlay(painter);
  PaintOutline(painter);
  painter.restore();
  // The keyboard's focus on the chart: a dashed frame at the box's edge, over the picture.
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void PaintBox::PaintOutline(QPainter& painter) const {
  if (outline_.isEmpty()) return;
  // Around the column, one pixel clear of it: the bar it outlines, its top and its baseline
  // stay in view. Dashed in the highlight colour, it stands out on yellow, white and gray.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(outline_).adjusted(-1.5, -1.5, 1.5, 1.5));
}

QRect PaintBox::ToWidget(const QRect& box) const {
  // The outline's pen lies up to two box pixels outside its rectangle.
  const QRectF around = QRectF(box).adjusted(-2, -2, 2, 2);
  return QRectF(around.x() * zoom_, around.y() * zoom_, around.width() * zoom_, around.height() * zoom_)
      .toAlignedRect();
}

QPoint PaintBox::BoxPoint(QPointF at) const {
  if (zoom_ == 1) return at.toPoint();
  // The box pixel under the widget's point.
  return {static_cast<int>(std::floor(at.x() / zoom_)), static_cast<int>(std::floor(at.y() / zoom_))};
}

void PaintBox::SetZoom(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  update();
}

QSize PaintBox::Box() const {
  return {static_cast<int>(std::floor(width() / zoom_)), static_cast<int>(std::floor(height() / zoom_))};
}

void PaintBox::SetOutline(const QRect& outline) {
  if (outline == outline_) return;
  // The old outline's pixels show the picture again.
  if (!outline_.isEmpty()) update(ToWidget(outline_));
  outline_ = outline;
  if (!outline_.isEmpty()) update(ToWidget(outline_));
}

QFont PaintBox::OverlayFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans")});
  font.setPixelSize(9);
  return font;
}

void PaintBox::SetOverlay(const AxisOverlay& overlay) {
  if (overlay == overlay_) return;
  overlay_ = overlay;
  update();  // the marks stand all over the box
}

void PaintBox::PaintOverlay(QPainter& painter) const {
  if (overlay_ == AxisOverlay{}) return;
  painter.save();
  // Where the 256 samples cut the waveform: the unfinished period, shaded.
  if (overlay_.Unfinished) {
    const OverlayRect& r = *overlay_.Unfinished;
    painter.fillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)), QColor(120, 120, 120, 60));
    painter.setPen(QPen(QColor(90, 90, 90, 160), 1, Qt::DashLine));
    painter.drawLine(r.Left, r.Top, r.Left, r.Bottom - 1);
  }
  // A challenge's target, in gray under the learner's eye.
  if (!overlay_.Target.empty()) {
    QPolygonF line;
    for (const OverlayPoint& p : overlay_.Target) line << QPointF(p.X + 0.5, p.Y + 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(110, 110, 110, 150), 2));
    painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  // The window's shape, faintly over the signal it weighs.
  if (!overlay_.WindowShape.empty()) {
    QPolygonF line;
    for (const OverlayPoint& p : overlay_.WindowShape) line << QPointF(p.X + 0.5, p.Y + 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 120, 0, 110), 1.5));
    painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  // The earlier signal faintly, so the new one stays the one to read.
  if (!overlay_.Ghost.empty()) {
    QPolygonF line;
    for (const OverlayPoint& p : overlay_.Ghost) line << QPointF(p.X + 0.5, p.Y + 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  painter.setFont(OverlayFont());
  const QFontMetrics metrics(painter.font());
  const QColor ink(0, 70, 140);
  for (const OverlayTick& t : overlay_.Ticks) {
    painter.setPen(ink);
    painter.drawLine(t.X1, t.Y1, t.X2, t.Y2);
    if (t.Label.empty()) continue;
    const QString label = QString::fromStdString(t.Label);
    QRect box(t.LabelX, t.LabelY - metrics.height() / 2, metrics.horizontalAdvance(label) + 2, metrics.height());
    // A light backing keeps the label readable over curves and bars without hiding them.
    painter.fillRect(box, QColor(255, 255, 255, 190));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
  }
  painter.restore();
}

bool PaintBox::IsChartKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete: return true;
    default: return false;
  }
}

void PaintBox::mousePressEvent(QMouseEvent* event) { Press(event); }

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = BoxPoint(event->position());
  const bool held = (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
  emit pointerMoved(at.x(), at.y(), held);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  // The gesture ends when the last of the buttons that edit is up.
  if ((event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0) emit mouseUp();
}

void PaintBox::leaveEvent(QEvent* event) {
  emit pointerLeft();
  QWidget::leaveEvent(event);
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
  // The chart has no other use for Space; on the buttons and the scroll bar it keeps its own.
  if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
    if (!event->isAutoRepeat()) emit playKey();
    return;
  }
  if (event->modifiers() & ~Qt::KeypadModifier || !IsChartKey(event->key())) {
    QWidget::keyPressEvent(event);
    return;
  }
  emit chartKey(event->key());
}

void PaintBox::focusInEvent(QFocusEvent* event) {
  update();  // the focus frame
  emit focusChanged();
  QWidget::focusInEvent(event);
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
  update();
  emit focusChanged();
  QWidget::focusOutEvent(event);
}

void PaintBox::Press(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  const QPoint at = BoxPoint(event->position());
  emit mouseDown(at.x(), at.y());
}

}  // namespace fourier
