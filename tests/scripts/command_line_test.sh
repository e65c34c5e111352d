#!/usr/bin/env bash
# The program's command line as a shell meets it: --version, --help and a wrong --lang answer
# without a display, on the right stream and with the right exit code; and Qt's own options are
# taken out before the program judges what is left.
#   command_line_test.sh PATH_TO_FOURIER VERSION
set -uo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "$*"
  status=1
}

# Runs the program with the arguments given, without a display; sets rc, out and err.
run() {
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  rc=$?
  out=$(<"$scratch/out")
  err=$(<"$scratch/err")
}

run --version
[[ $rc -eq 0 && $out == "Fourier $version" && -z $err ]] ||
  fail "--version: expected 'Fourier $version' and exit code 0, got $rc: '$out' '$err'"

run --help
[[ $rc -eq 0 && -z $err ]] || fail "--help: exit code $rc, standard error '$err'"
for option in --help --version --lang; do
  [[ $out == *"$option"* ]] || fail "--help does not list $option: '$out'"
done

run --lang xx
[[ $rc -eq 2 && -z $out && $err == *"'xx'"* && $err == *"pl, en"* ]] ||
  fail "--lang xx: expected exit code 2 and a message naming xx and the choices, got $rc: '$out' '$err'"

# With a platform that needs no display, Qt takes -platform out; only --bogus is left to refuse.
run -platform offscreen --bogus
[[ $rc -eq 2 && $err == *"'bogus'"* && $err != *"'platform'"* ]] ||
  fail "-platform offscreen --bogus: expected exit code 2 about bogus alone, got $rc: '$err'"
exit $status
