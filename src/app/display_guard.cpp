/*
 * Collects Qt's messages in a file-wide list while a guard lives, then prints them to stderr when
 * it is destroyed.
 */
#include "app/display_guard.hpp"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace fourier {
namespace {

// One guard at a time: a second would save Hold itself here.
QtMessageHandler previous = nullptr;
QStringList held;

// Qt cannot go on without a screen to show windows on; nothing has been drawn or saved.
[[noreturn]] void NoDisplay() {
  std::fputs(
      "fourier: no display to open the window on; run it in a graphical session "
      "(or, without one, try it with: xvfb-run fourier)\n",
      stderr);
  std::fflush(stderr);
  // Skips destructors, so the held messages are dropped, not printed.
  std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Must not return: Qt aborts once the handler comes back from a fatal message.
  if (type == QtFatalMsg) NoDisplay();
  held.append(qFormatLogMessage(type, context, message));
}

}  // namespace

DisplayGuard::DisplayGuard() { previous = qInstallMessageHandler(Hold); }

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previous);
  for (const QString& line : held) std::fprintf(stderr, "%s\n", qPrintable(line));
  held.clear();
}

void DisplayGuard::RequireScreen() const {
  if (QGuiApplication::screens().isEmpty()) NoDisplay();
}

}  // namespace fourier
