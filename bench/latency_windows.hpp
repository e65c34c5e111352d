#pragma once

// The windows of the latency benchmark besides the program itself: the yardstick that runs in
// a process of its own on the virtual display, and the main window laid out offscreen to tell
// where the real one has its paint box and how many Tab presses bring the keyboard to the chart.

#include <QRect>
#include <QSize>

namespace fourier::bench {

// The yardstick's process: a bare window of `window`'s size whose one child, at `box`, shows a
// picture of its size; a press on the child, or any key but a lone modifier, refills the
// picture with QImage::fill (another colour each time) and asks the child to repaint. Runs
// until killed.
int RunYardstick(int argc, char** argv, QSize window, QRect box);

// Where the main window of that size has its paint box, in the window's pixels, and how many
// Tab presses take the keyboard from the control that has it at the start to the chart; a
// null rectangle when the window cannot take the size. Needs a QApplication.
struct MainLayout {
  QRect box;
  int tabsToChart = -1;
};
MainLayout LayOutMainWindow(QSize window);

}  // namespace fourier::bench
