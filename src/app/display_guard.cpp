#include "app/display_guard.hpp"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace fourier {
namespace {

QtMessageHandler previous = nullptr;
QStringList held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    held.append(qFormatLogMessage(type, context, message));
    return;
  }
  // Qt cannot go on without a platform to show windows on; nothing has been drawn or saved.
  std::fputs(
      "fourier: no display to open the window on; run it in a graphical session "
      "(or, without one, try it with: xvfb-run fourier)\n",
      stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() { previous = qInstallMessageHandler(Hold); }

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previous);
  for (const QString& line : held) std::fprintf(stderr, "%s\n", qPrintable(line));
  held.clear();
}

}  // namespace fourier
