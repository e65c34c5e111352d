#pragma once

// Work that waits until a widget's first frame is on the screen, so that the frame does not
// wait for it.

#include <QWidget>
#include <functional>

namespace fourier {

// Runs `then` once, from the event loop, after `widget` has been painted for the first time
// (its frame painted and handed to the screen, which happens before the loop goes on). Not at
// all if the widget goes first.
void AfterFirstFrame(QWidget* widget, std::function<void()> then);

}  // namespace fourier
