#!/usr/bin/env bash
# The program without a display: one line that says what it needs, and exit code 1, not Qt's
# abort with "Reinstalling the application may fix this problem".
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
exit $status
