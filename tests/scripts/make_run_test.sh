#!/usr/bin/env bash
# `make run` as a newcomer meets it: without a display it says in one line what to do, before
# installing or building anything; with one it builds the program alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

if timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM make -s -C "$root" run BUILD="$scratch/build" \
  >"$scratch/out" 2>"$scratch/err"; then
  echo "make run succeeded without a display"
  status=1
fi
if [[ $(wc -l <"$scratch/err") -ne 1 ]] || ! grep -q "no display" "$scratch/err" ||
  ! grep -q "desktop session" "$scratch/err" || ! grep -q "make screenshot" "$scratch/err"; then
  echo "without a display, make run should say in one line what to do; it said:"
  cat "$scratch/err"
  status=1
fi
if [[ -e $scratch/build ]]; then
  echo "make run built something without a display"
  status=1
fi

# With a display, the only build step is the program's.
DISPLAY=:99 make -n -C "$root" run BUILD="$scratch/build" >"$scratch/plan"
builds=$(grep -c -- 'cmake --build' "$scratch/plan" || true)
if [[ $builds -ne 1 ]] || ! grep -q -- "cmake --build $scratch/build .*--target fourier" "$scratch/plan"; then
  echo "make run should build the program alone; it plans:"
  cat "$scratch/plan"
  status=1
fi
exit $status
