#pragma once

// Who the program is, as the desktop sees it: its name and version (--version, the about box),
// the organisation its settings would be kept under, the desktop entry that window managers
// match its windows with (the Wayland app id), and its icon.

#include <QIcon>

namespace fourier {

// Names the program to Qt. Call it first thing in main, before the application object exists,
// so that --version and the first window already carry the names.
void SetApplicationIdentity();

// The program's icon, the SVG built into the program (drawn by Qt's SVG icon engine). Needs a
// QGuiApplication.
QIcon ApplicationIcon();

}  // namespace fourier
