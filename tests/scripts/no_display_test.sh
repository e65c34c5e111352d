#!/usr/bin/env bash
# The program without a display: one line that says what it needs, and exit code 1, not Qt's
# abort ("Reinstalling the application may fix this problem" when no platform opens, "Cannot
# create window: no screens available" when one opens without a screen).
#   no_display_test.sh PATH_TO_FOURIER
set -uo pipefail
program=$1
status=0
check() {
  local what=$1
  shift
  local err rc
  err=$(timeout 20 "$@" 2>&1 >/dev/null)
  rc=$?
  if [[ $rc -ne 1 ]]; then
    echo "$what: exit code $rc, expected 1"
    status=1
  fi
  if [[ $(printf '%s\n' "$err" | wc -l) -ne 1 ]] || [[ $err != *"no display"* ]] || [[ $err != *"graphical session"* ]]; then
    echo "$what: expected one line about the display, got:"
    printf '%s\n' "$err"
    status=1
  fi
}
check "no display set" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
check "a display nobody serves" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 "$program"
check "the X11 platform without a display" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program"
# A runtime folder as a session has one: without it the Wayland library adds a line of its own.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check "Wayland without a compositor" env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=fourier-test-nowhere \
  QT_QPA_PLATFORM=wayland "$program"
# The framebuffer platform opens without its device, but with no screen to show a window on.
check "the framebuffer without a framebuffer" env -u DISPLAY -u WAYLAND_DISPLAY \
  QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 "$program"
exit $status
