#include "app/first_frame.hpp"

#include <QEvent>

namespace fourier {
namespace {

// Sees the first paint coming and queues the work behind it; a child of the widget, so that it
// goes with the widget.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      watched->removeEventFilter(this);
      // Queued: the paint is still to be done and flushed when this runs.
      QMetaObject::invokeMethod(
          this,
          [this] {
            const std::function<void()> then = std::move(then_);
            deleteLater();
            then();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
  bool queued_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget* widget, std::function<void()> then) { new FirstFrameWatch(widget, std::move(then)); }

}  // namespace fourier
