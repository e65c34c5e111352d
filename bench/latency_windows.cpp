/*
 * Provides a bare window that redraws on input, and a probe that lays out the main window. In the
 * bare window a mouse press on the child and a key press on the parent both end in Refill, whose
 * repaint request the event loop later delivers as paintEvent. The probe needs a running
 * QApplication, whereas RunYardstick creates its own.
 */
#include "latency_windows.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "app/main_window.hpp"

namespace fourier::bench {
namespace {

class Picture : public QWidget {
 public:
  using QWidget::QWidget;
  QImage picture;

  void Refill() {
    // The picture starts white, so the first refill (count 1, odd) paints 250 and the second 255:
    // each one changes the pixels.
    picture.fill(++fills_ % 2 == 0 ? qRgb(255, 255, 255) : qRgb(250, 250, 250));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
  }
  void mousePressEvent(QMouseEvent*) override { Refill(); }

 private:
  int fills_ = 0;
};

class Bare : public QWidget {
 public:
  Bare(QSize size, QRect box) : child_(this) {
    setWindowTitle(QStringLiteral("yardstick"));
    resize(size);
    setFocusPolicy(Qt::StrongFocus);
    child_.setGeometry(box);
    child_.picture = QImage(box.size(), QImage::Format_RGB32);
    child_.picture.fill(Qt::white);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Ctrl+Z arrives as two key presses; ignoring the modifier's own leaves one refill.
    switch (event->key()) {
      case Qt::Key_Control:
      case Qt::Key_Shift:
      case Qt::Key_Alt:
      case Qt::Key_Meta: return;
      default: child_.Refill();
    }
  }

 private:
  // Held by value: destroyed before the QWidget base, it leaves the parent's child list, so it
  // isn't deleted twice.
  Picture child_;
};

}  // namespace

int RunYardstick(int argc, char** argv, QSize window, QRect box) {
  QApplication application(argc, argv);
  Bare bare(window, box);
  bare.show();
  return application.exec();
}

MainLayout LayOutMainWindow(QSize size) {
  MainWindow window;
  window.resize(size);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window) || window.size() != size) return {};
  QApplication::processEvents();
  MainLayout layout;
  layout.box = QRect(window.Form->Ramka->mapTo(&window, QPoint(0, 0)), window.Form->Ramka->size());
  // Focus is read afresh for each Tab; if 40 don't reach the chart, tabsToChart stays -1 though
  // box is valid.
  for (int tabs = 1; tabs <= 40; ++tabs) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_Tab);
    if (QApplication::focusWidget() == window.Form->Ramka) {
      layout.tabsToChart = tabs;
      break;
    }
  }
  window.hide();
  return layout;
}

}  // namespace fourier::bench
