#!/usr/bin/env bash
# The program's command line as a shell meets it: --version, --help and the mistakes answer
# without a display, on the right stream and with the right exit code (0, 2 for a mistake, 1
# when the answer cannot be written); and Qt's own options are taken out before the program
# judges what is left.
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

# Runs the program with the arguments given, without a display, its standard output into
# $into (a file of the scratch folder unless a row says otherwise); sets rc, out and err.
run() {
  local into=${into:-$scratch/out}
  : >"$scratch/out"
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$into" 2>"$scratch/err"
  rc=$?
  out=$(<"$scratch/out")
  err=$(<"$scratch/err")
}

# One case: its name, the exit code, patterns for standard output and standard error, then
# the arguments. `into=/dev/full row ...` writes standard output to a full device.
row() {
  local name=$1 code=$2 out_pattern=$3 err_pattern=$4
  shift 4
  run "$@"
  # shellcheck disable=SC2053 # the expected texts are patterns
  [[ $rc -eq $code && $out == $out_pattern && $err == $err_pattern ]] ||
    fail "$name: expected exit code $code, output '$out_pattern' and error '$err_pattern'; got $rc, '$out' and '$err'"
}

usage="fourier: *"$'\n'"Try 'fourier --help' for more information."
row "--version" 0 "Fourier $version" "" --version
row "--help" 0 "Usage: fourier \\[options\\]*--help*--version*--lang*" "" --help
row "--lang xx" 2 "" "fourier: *'xx'*pl, en*" --lang xx
# Options that take no value, given one.
row "--help=foo" 2 "" "fourier: *'--help'*" --help=foo
row "--version=1" 2 "" "fourier: *'--version'*" --version=1
# A mistyped option is a mistake before the display is looked for, so also without one.
row "--bogus without a display" 2 "" "fourier: *'bogus'*" --bogus
row "--bogus before --help" 2 "" "fourier: *'bogus'*" --bogus --help
row "a second file" 2 "" "fourier: *'b.csv'*one file*" a.fourier b.csv
# With a platform that needs no display, Qt takes -platform out; only --bogus is left to refuse.
row "-platform offscreen --bogus" 2 "" "$usage" -platform offscreen --bogus
[[ $err == *"'bogus'"* && $err != *"'platform'"* ]] || fail "-platform offscreen --bogus: not about bogus alone: '$err'"
# The answer cannot be written: said on standard error, and the exit code is not 0.
into=/dev/full row "--help into a full device" 1 "" "fourier: *standard output*No space left on device" --help
into=/dev/full row "--version into a full device" 1 "" "fourier: *standard output*No space left on device" --version
exit $status
