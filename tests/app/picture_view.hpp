#pragma once

// A front end for the session that draws on a real picture, as the window does: the Qt canvas
// on a QImage of the box's size kept from pass to pass, its passes counted. Two sessions on two
// of these, fed the same calls, draw the same pictures unless their drawing differs.

#include <QImage>
#include <QRegion>
#include <cmath>

#include "platform/qt/qt_canvas.hpp"
#include "platform/random.hpp"
#include "session/session.hpp"

namespace fourier::testing_support {

class PictureView : public SessionView {
 public:
  // A box of width x height pixels on a screen of the device-pixel ratio.
  PictureView(int width, int height, qreal ratio = 1)
      : picture(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                QImage::Format_RGB32) {
    picture.fill(qRgb(240, 240, 240));
    picture.setDevicePixelRatio(ratio);
  }

  QImage picture;
  QtCanvas canvas;
  int passes = 0;
  QRect lastDrawn;      // what the last pass drew, in device pixels
  QRegion lastRegion;   // ... as the parts the window shows again

  Canvas& BeginPass(bool) override {
    ++passes;
    canvas.Begin(&picture);
    return canvas;
  }
  void EndPass() override {
    canvas.End();
    lastDrawn = canvas.Drawn();
    lastRegion = canvas.DrawnRegion();
  }
  void PassWanted() override {}
  void DocumentChanged() override {}
  void HistoryChanged() override {}
  void ReadoutChanged() override {}
};

// A session on a PictureView of the size, its first picture drawn, noise seeded the same way
// in every one.
struct PictureSession {
  PictureSession(int width, int height, qreal ratio = 1)
      : view(width, height, ratio), session(view, GeneratorControls{}, {width, height}) {
    SetRandomizeClock(Clock);
    session.Activate();
    session.Rysuj();
  }
  ~PictureSession() { SetRandomizeClock(nullptr); }
  static uint64_t Clock() { return 20261215; }

  PictureView view;
  Session session;
};

}  // namespace fourier::testing_support
