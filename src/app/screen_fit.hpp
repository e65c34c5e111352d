#pragma once

// Where a window opens so that all of it, its frame too, stands on the screen's available area
// (without the desktop's panels), at any display scale: all sizes in the screen's logical
// pixels.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace fourier {

// The window's own area (without the frame): `wanted` where it fits, smaller where it does not,
// never below `minimum`; placed at `preferred` (the top left of its frame) where it fits, moved
// onto the area where it would stand out of it. `frame` is what the window manager adds around.
QRect FittedGeometry(QSize wanted, QSize minimum, QPoint preferred, QMargins frame, QRect available);

}  // namespace fourier
