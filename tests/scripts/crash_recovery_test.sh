#!/usr/bin/env bash
# The program killed (SIGKILL) in the middle of a lesson and started again, as a user meets it:
# the real program on a display of its own (Xvfb) with a window manager (openbox), driven by
# keys (xdotool). The next start asks "Przywrócić lekcję sprzed awarii?", and Enter (Przywróć,
# the default) brings the lesson back bit for bit; the killed run's files are gone then.
#
#   crash_recovery_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "crash_recovery_test: $*" >&2
  exit 1
}

# A user of the test's own: settings and data in the work folder, no sound server.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER=unix:$work/no-server QT_QPA_PLATFORM=xcb LANG=pl_PL.UTF-8
unset WAYLAND_DISPLAY
kept=$XDG_DATA_HOME/Fourier/Fourier/recovery

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
# In a locale it has (it manages no window in one it lacks, such as pl_PL where only C is).
LANG=C.UTF-8 openbox >/dev/null 2>&1 &
pids+=($!)
# Ready once it says it has an active window, if none yet (a window mapped before is not managed).
for _ in $(seq 100); do
  answer=$(xdotool getactivewindow 2>&1 || true)
  [[ $answer == *"claims not to support"* ]] || break
  sleep 0.1
done

# The visible window of process $1 whose name is $2, once it is there.
window_of() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# The one file matching the pattern, once it is there.
file_of() {
  local found
  for _ in $(seq 100); do
    found=$(compgen -G "$1" | head -1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
# The "document" of a lesson file, as text to compare.
document_of() { python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))["document"], sort_keys=True))' "$1"; }

# A lesson of two steps: Zeruj, Dodaj sin (the sine of period 67 on the constant).
"$program" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
main=$(window_of "$first" "Transformacja Fouriera") || fail "the window did not open: $(cat "$work/first.log")"
xdotool windowactivate --sync "$main"
xdotool key --delay 150 alt+z alt+d
saved=$(file_of "$kept/$first-*.fourier") || fail "nothing was kept after two steps"
sleep 0.5  # the last write done
cp "$saved" "$work/before.fourier"
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$saved" ] || fail "a killed run's lesson must stay"

# The next start offers it; Enter takes the default, Przywróć.
"$program" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
window_of "$second" "Transformacja Fouriera" >/dev/null || fail "the window did not open again"
box=""
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --pid "$second" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "Transformacja Fouriera" ] || continue
    [ "$(xdotool getwindowgeometry "$id" | grep -c 'Geometry: [0-9]*x[0-9]*')" = 1 ] || continue
    # The question is a dialog: smaller than the lesson's window.
    width=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "$width" -lt 600 ] && box=$id
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "the next start did not ask about the lesson kept from the crash"
xdotool windowactivate --sync "$box"
xdotool key Return
restored=$(file_of "$kept/$second-*.fourier") || fail "the restored lesson is not kept by the new run"
sleep 0.5
[ "$(document_of "$restored")" = "$(document_of "$work/before.fourier")" ] ||
  fail "the restored lesson is not the one kept before the kill"
[ ! -e "$saved" ] || fail "the killed run's lesson is still there after it was restored"
echo "crash_recovery_test: the lesson kept before SIGKILL was offered and restored bit for bit"
