#pragma once

// The whole recording in a small strip, its span marked: the envelope (the lowest and highest
// sample under each column of pixels), the span shaded. A press and a drag choose a new span
// from where the press was to where the pointer is.

#include <QWidget>
#include <span>

namespace fourier {

class RecordingStrip : public QWidget {
  Q_OBJECT

 public:
  // `samples` must outlive the strip.
  RecordingStrip(std::span<const double> samples, QWidget* parent = nullptr);

  void SetSpan(qint64 start, qint64 length);
  qint64 SpanStart() const { return start_; }
  qint64 SpanLength() const { return length_; }
  // The sample under column x of the strip, 0..count-1.
  qint64 SampleAt(int x) const;

  QSize sizeHint() const override { return {560, 90}; }
  QSize minimumSizeHint() const override { return {200, 60}; }

 signals:
  // A drag chose the span from `from` to `to` (either order), in samples.
  void spanDragged(qint64 from, qint64 to);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int ColumnOf(qint64 sample) const;

  std::span<const double> samples_;
  double peak_ = 0;
  qint64 start_ = 0;
  qint64 length_ = 0;
  qint64 pressed_ = -1;
};

}  // namespace fourier
