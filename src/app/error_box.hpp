#pragma once

// The application's default handler for the failures of a handler or a paint pass: one modal
// box with the stop icon, an OK button, the failure's text and the application's title as its
// caption. No exception ever unwinds through Qt's own frames: every entry from Qt into the
// window's handlers goes through RunGuarded.

#include <QString>
#include <exception>
#include <functional>

namespace fourier {

// The text the box shows: the message, with "." appended when its last character sorts after
// "." ("Range check error" gives "Range check error.").
QString ErrorBoxText(const QString& message);

// The application's title: the program file's name without its directory and without
// everything from its first "." on, the first letter capital and the rest small
// ("/usr/bin/fourier" gives "Fourier").
QString ApplicationTitle(const QString& programPath);

// Shows (caption, text). The default opens the modal box; tests put a recorder in its place,
// and an empty presenter puts the box back.
using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;
void SetErrorPresenter(ErrorPresenter presenter);

// Reports a failure: the runtime's fixed texts as they are, the program's own refusals
// (EHarmonicTooSmall) in the language spoken now. Inside a paint event the box is queued to
// open right after the event returns, since a modal loop must not run inside painting.
void ReportError(const std::exception& failure, bool insidePaintEvent);

// Reports what the program could not do in the same box, with the message as it stands
// ("Nie można zapisać pliku ...").
void ReportMessage(const QString& text);

// Runs a handler; a failure ends it and is reported.
template <class Handler>
void RunGuarded(Handler&& handler, bool insidePaintEvent = false) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportError(failure, insidePaintEvent);
  }
}

}  // namespace fourier
