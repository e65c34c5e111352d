/*
 * Draws a whole recording squeezed into the widget's width, with a chosen span shaded, and reports
 * drags over it. SampleAt and ColumnOf convert between columns and samples for the mouse and the
 * painting. A drag only emits spanDragged; the shading moves when SetSpan is called, so whoever
 * receives the signal decides what span is shown.
 */
#include "app/recording_strip.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fourier {

// The samples come as a view, so their storage must outlive the strip. The peak is found once here
// and scales every painting.
RecordingStrip::RecordingStrip(std::span<const double> samples, QWidget* parent) : QWidget(parent), samples_(samples) {
  for (const double x : samples_) peak_ = std::max(peak_, std::abs(x));
  setCursor(Qt::IBeamCursor);
  // Qt will not erase the background first, so paintEvent has to fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RecordingStrip::SetSpan(qint64 start, qint64 length) {
  if (start == start_ && length == length_) return;
  start_ = start;
  length_ = length;
  update();
}

qint64 RecordingStrip::SampleAt(int x) const {
  const auto count = static_cast<qint64>(samples_.size());
  if (count == 0 || width() <= 0) return 0;
  // With 1000 samples over 200 columns, column 50 is sample 250. A drag can leave the widget, so
  // the result is clamped: column -3 gives 0 and column 200 gives 999.
  return std::clamp<qint64>(static_cast<qint64>(std::floor(static_cast<double>(x) * count / width())), 0, count - 1);
}

int RecordingStrip::ColumnOf(qint64 sample) const {
  // At least 1, so an empty recording does not divide by zero.
  const auto count = static_cast<double>(std::max<std::size_t>(samples_.size(), 1));
  return static_cast<int>(std::lround(static_cast<double>(sample) * width() / count));
}

void RecordingStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  // The span, at least a pixel wide however short it is.
  const int left = ColumnOf(start_);
  const int right = std::max(left + 1, ColumnOf(start_ + length_));
  QColor shade = palette().color(QPalette::Highlight);
  shade.setAlpha(90);
  painter.fillRect(QRect(left, 0, right - left, height()), shade);
  painter.setPen(palette().color(QPalette::Text));
  const auto count = static_cast<qint64>(samples_.size());
  const double middle = height() / 2.0;
  // Leaves 2 pixels above and below the peak: at height 100 and peak 0.5 the scale is 96, so the
  // curve reaches 48 from the middle. Silence gets 0 and a flat line.
  const double scale = peak_ > 0 ? (height() / 2.0 - 2) / peak_ : 0;
  for (int x = 0; x < width() && count > 0; ++x) {
    const qint64 from = static_cast<qint64>(x) * count / width();
    // At least one sample per column, since minmax_element's results are dereferenced and an empty
    // range has none. With 1000 samples over 200 columns, column 3 covers samples 15 to 19; with
    // fewer samples than columns, neighbours repeat a sample.
    const qint64 to = std::max(from + 1, static_cast<qint64>(x + 1) * count / width());
    const auto [low, high] = std::minmax_element(samples_.begin() + from, samples_.begin() + std::min(to, count));
    painter.drawLine(QPointF(x + 0.5, middle - *high * scale), QPointF(x + 0.5, middle - *low * scale));
  }
  painter.setPen(palette().color(QPalette::Highlight));
  painter.drawLine(left, 0, left, height());
  painter.drawLine(right, 0, right, height());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void RecordingStrip::mousePressEvent(QMouseEvent* event) {
  pressed_ = SampleAt(event->position().toPoint().x());
  // A press alone reports a span whose two ends are the same sample.
  emit spanDragged(pressed_, pressed_);
}

void RecordingStrip::mouseMoveEvent(QMouseEvent* event) {
  // SampleAt never gives a negative number, so a negative pressed_ means no press to drag from.
  if (pressed_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
  // The pressed end comes first, so a drag to the left reports a second sample smaller than the
  // first.
  emit spanDragged(pressed_, SampleAt(event->position().toPoint().x()));
}

}  // namespace fourier
