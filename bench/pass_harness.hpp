#pragma once

// One pass of the paint cycle as the window runs it (TF_FFT::Rysuj): the Qt canvas opened on
// the paint box's picture, RunPaintPass with the document as it was, the canvas closed. The
// picture is a QImage of the box's size, Format_RGB32, at a device-pixel ratio of 1.

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <stdexcept>

#include "pass/paint_cycle.hpp"
#include "platform/qt/picture_memory.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "plot/band_layout.hpp"

namespace fourier::bench {

struct PassMode {
  PaintMode mode;
  const char* name;
};
// Every request a pass carries out; ModeEdit with a press on a bar.
inline constexpr PassMode kPassModes[] = {{ModeRestart, "Restart"}, {ModeWaveform, "Waveform"},
                                          {ModeAdd, "Add"},         {ModeNoise, "Noise"},
                                          {ModeEdit, "Edit"},       {ModeRelayout, "Relayout"}};

struct PassSize {
  int width;
  int height;
};
// The paint box of the window at its first size, and of windows filling a full-HD and a 4K screen.
inline constexpr PassSize kPassSizes[] = {{513, 480}, {1920, 1080}, {3840, 2160}};

class PassHarness {
 public:
  // A picture of the size, drawn once by a restart pass: the document the other requests
  // work on. `padded`: rows as the paint box lays them out (PictureMemory); else a plain
  // QImage's, exactly 4 x width bytes long, as they were before.
  PassHarness(int width, int height, bool padded = true)
      : width_(width),
        height_(height),
        picture_(padded ? memory_.Make(width, height) : QImage(width, height, QImage::Format_RGB32)) {
    picture_.fill(Qt::white);
    // A press in the column of bar 5 (harmonic 4), a tenth of the chart's height above the
    // baseline: lower than the tallest bar, so pressing it again and again keeps the spectrum
    // as it is instead of growing it pass after pass.
    const ChartGeometry g = LayOutBands(width, height).Chart(128);
    clickX_ = (BarLeftOf(g, 5) + g.BarWidth / 2).value();
    clickY_ = (g.ChartBase - std::max(1, (g.ChartBase - g.ChartTop).value() / 10)).value();
    // Off the bar, ModeEdit would time a pass that edits nothing.
    if (BarAt(g, 128, clickX_, clickY_) != 5) throw std::logic_error("the press misses bar 5");
    Run(ModeRestart);
  }

  // One pass of the request; exceptions of the pass propagate, as they would to the window.
  // Kept out of line, so that bench/profile can have callgrind collect the passes alone.
  [[gnu::noinline]] void Run(PaintMode mode) {
    form_.Mode = mode;
    form_.ClickX = clickX_;
    form_.ClickY = clickY_;
    canvas_.Begin(&picture_);
    RunPaintPass(form_, form_, canvas_, width_, height_, controls_);
    canvas_.End();
  }

  QImage& Picture() { return picture_; }
  const FormState& Form() const { return form_; }

 private:
  int width_;
  int height_;
  PictureMemory memory_;  // the paint box's memory and row length
  QImage picture_;
  QtCanvas canvas_;
  FormState form_;
  GeneratorControls controls_;  // sine, position 50: the window's controls at the start
  int clickX_ = 0;
  int clickY_ = 0;
};

// The application object the canvas needs for its fonts and palette, on the offscreen
// platform unless another one is asked for.
inline void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace fourier::bench
