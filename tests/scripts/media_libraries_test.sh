#!/usr/bin/env bash
# The program starts without the libraries of sound, sound files and printing: neither it nor
# anything it links needs Qt Multimedia, libsndfile, Qt Print Support or PulseAudio; the media
# module, which it loads after its first frame, does.
#   media_libraries_test.sh PROGRAM MODULE
set -uo pipefail
program=$1
module=$2
status=0
media=(libQt6Multimedia libsndfile libQt6PrintSupport libpulse)

# What the program names itself, and what the loader would load for it.
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || { echo "readelf found no NEEDED entry in $program"; exit 1; }
loaded=$(ldd "$program") || { echo "ldd failed on $program"; exit 1; }
for library in "${media[@]}"; do
  if grep -q "^$library\.so" <<<"$needed" || grep -q "^[[:space:]]*$library\.so" <<<"$loaded"; then
    echo "$program loads $library at its start"
    status=1
  fi
done
# Without the symbols exported for it, so the module cannot come to lean on the program's.
readelf --dyn-syms -W "$program" | grep -q ' _ZN7fourier' && {
  echo "$program exports its own symbols"
  status=1
}

# The module: all four, and only the plugin's entry points exported.
module_needed=$(readelf -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
module_loaded=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
for library in libQt6Multimedia libsndfile libQt6PrintSupport; do
  grep -q "^$library\.so" <<<"$module_needed" || { echo "$module does not link $library"; status=1; }
done
grep -q "^[[:space:]]*libpulse\.so" <<<"$module_loaded" || { echo "$module does not bring libpulse"; status=1; }
exported=$(nm -D --defined-only "$module" | awk '$2 == "T" {print $3}' | sort | tr '\n' ' ')
[[ $exported == "qt_plugin_instance qt_plugin_query_metadata_v2 " ]] || {
  echo "$module exports more than the plugin's entry points: $exported"
  status=1
}
exit $status
