#!/usr/bin/env bash
# The program under a file-size limit, as a shell starts it (ulimit -f, SIGXFSZ at its
# default): it must ignore SIGXFSZ from its start, so that an export past the limit fails with
# EFBIG and is reported instead of ending the program (exit 153) with the user's work. Under a
# limit of 1 KiB even its start writes past it (the sound library sizes a shared-memory file),
# so a program without the setup ends here at once. The export itself under a limit is tested
# in tests/app/export_test.cpp.
#   file_size_limit_test.sh PATH_TO_FOURIER
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT

# No sound server: the program must not play or wait for one here.
(
  ulimit -f 1
  exec env --default-signal=XFSZ PULSE_SERVER="unix:$scratch/no-server" QT_QPA_PLATFORM=offscreen "$program"
) 2>"$scratch/err" &
pid=$!

# SigIgn in /proc is a mask of the ignored signals, signal n at bit n - 1.
ignored() {
  local mask
  mask=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask >> (25 - 1)) & 1))
}
# main sets it first thing; until then the mask is the shell's, without it.
for _ in $(seq 100); do
  ignored && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program ended (exit code $?) instead of running under the limit:"
  cat "$scratch/err"
  exit 1
fi
if ! ignored; then
  echo "the program does not ignore SIGXFSZ (SigIgn: $(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$pid/status"))"
  exit 1
fi
exit 0
