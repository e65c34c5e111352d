#!/usr/bin/env bash
# The .deb as a packager and a user meet it. CPack packs this build; the package names the
# libraries it needs (found by dpkg-shlibdeps) and what Qt loads at run time; unpacked into a
# scratch root (dpkg -x) it holds the program, its desktop entry, icon, AppStream metadata and
# manual page where the desktop looks for them and nothing else; the entry and the metadata
# pass their validators and agree with each other; the manual page formats without warnings;
# lintian finds no error; the installed program answers --version and --help without a display,
# and after its first frame loads its media module from its private folder and reaches the sound
# server; the installed module exports a WAV and plays (PROBE, installed_media_probe); and
# `make package` installs only what building and packing need.
#   package_test.sh BUILD_DIR VERSION MEDIA_DIR PROBE
set -uo pipefail
build=$1
version=$2
media_dir=$3  # the media module's folder under the prefix: lib/<triplet>/fourier
probe=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "$*"
  status=1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" "$scratch"/package/_CPack_Packages/*/DEB/*.log 2>/dev/null
  exit 1
fi
debs=("$scratch"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || {
  echo "expected one .deb, found: ${debs[*]}"
  exit 1
}
deb=${debs[0]}

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == fourier ]] || fail "Package: '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version: '$(field Version)', expected $version"
[[ $(field Section) == science ]] || fail "Section: '$(field Section)'"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"
depends=$(field Depends)
# The media module's libraries too, found in the module by dpkg-shlibdeps.
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libqt6svg6 fonts-liberation \
  libqt6multimedia6 libqt6printsupport6 libsndfile1; do
  [[ ", $depends," == *", $need "* || ", $depends," == *", $need,"* ]] || fail "Depends lacks $need: $depends"
done
# Debian's description lines are short; a long one is one paragraph run together.
while IFS= read -r line; do
  [[ ${#line} -le 80 ]] || fail "Description line of ${#line} characters: $line"
done < <(field Description)

# The files, where a desktop looks for them, and no others.
root=$scratch/root
dpkg -x "$deb" "$root"
desktops=("$root"/usr/share/applications/*.desktop)
id=$(basename "${desktops[0]}" .desktop)
module=usr/$media_dir/fourier_media.so
expected=$(printf '%s\n' usr/bin/fourier "$module" "usr/share/applications/$id.desktop" \
  usr/share/icons/hicolor/scalable/apps/fourier.svg "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/mime/packages/$id.xml" usr/share/man/man1/fourier.1.gz \
  usr/share/doc/fourier/copyright usr/share/doc/fourier/changelog.gz | sort)
found=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[[ $found == "$expected" ]] || fail "files in the package:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"
[[ -x $root/usr/bin/fourier ]] || fail "usr/bin/fourier is not executable"
# A plugin: a shared object without a SONAME, not executable, as Debian keeps them.
[[ $(stat -c %a "$root/$module") == 644 ]] || fail "$module has mode $(stat -c %a "$root/$module"), not 644"
file -b "$root/$module" | grep -q 'ELF.*shared object' || fail "$module is no shared object: $(file -b "$root/$module")"
readelf -d "$root/$module" | grep -q SONAME && fail "$module has a SONAME"
[[ $id =~ ^[a-z]+(\.[A-Za-z0-9_-]+)+$ ]] || fail "desktop file id '$id' is not reverse-DNS"

# The desktop entry and the metadata: valid, and pointing at each other, the program and the icon.
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if ! desktop-file-validate "$desktop" >"$scratch/dfv" 2>&1 || grep -qE ': (error|warning|hint):' "$scratch/dfv"; then
  fail "desktop-file-validate:"$'\n'"$(<"$scratch/dfv")"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == "fourier %f" ]] || fail "Exec=$(entry Exec), expected the installed fourier with the file opened"
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]] || fail "Icon=$(entry Icon) is not installed"
appstreamcli validate --strict --no-net "$metainfo" >"$scratch/as" 2>&1 || fail "appstreamcli validate:"$'\n'"$(<"$scratch/as")"
# The tree check also finds the desktop entry the metadata launches.
appstreamcli validate-tree --strict --no-net "$root" >"$scratch/ast" 2>&1 ||
  fail "appstreamcli validate-tree:"$'\n'"$(<"$scratch/ast")"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

# The lesson file's type: the database built from the package knows *.fourier by it, and the
# desktop entry opens it, with the file's path as the program's argument.
mkdir -p "$scratch/mime/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" >"$scratch/umd" 2>&1 || fail "update-mime-database:"$'\n'"$(<"$scratch/umd")"
grep -qx 'application/x-fourier-lesson:\*\.fourier' "$scratch/mime/globs" || fail "*.fourier is not application/x-fourier-lesson"
[[ $(entry MimeType) == *application/x-fourier-lesson\;* ]] || fail "the desktop entry does not open application/x-fourier-lesson"

# The manual page formats without a warning and names the version.
zcat "$root/usr/share/man/man1/fourier.1.gz" >"$scratch/fourier.1"
LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$scratch/fourier.1" 2>"$scratch/groff"
[[ -s $scratch/groff ]] && fail "groff warns about the manual page:"$'\n'"$(<"$scratch/groff")"
grep -q "^\.TH FOURIER 1 .*\"Fourier $version\"" "$scratch/fourier.1" || fail "the manual page does not name version $version"

# Debian's own checks: no error. Warnings and the rest are printed for the packager to read.
if ! lintian --no-tag-display-limit --info "$deb" >"$scratch/lintian" 2>&1 && ! grep -q '^E: ' "$scratch/lintian"; then
  fail "lintian did not run:"$'\n'"$(<"$scratch/lintian")"
fi
grep -q '^E: ' "$scratch/lintian" && fail "lintian reports errors:"$'\n'"$(<"$scratch/lintian")"
cat "$scratch/lintian"
# The licence: machine-readable, GPL-3+ for every file, and the same in the metadata.
grep -q '^License: GPL-3+$' "$root/usr/share/doc/fourier/copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metadata's licence is not GPL-3.0-or-later"
grep -rqi 'example\.\(org\|com\)' "$root" <(dpkg-deb -f "$deb") && fail "a placeholder address is left in the package"
zcat "$root/usr/share/doc/fourier/changelog.gz" | head -1 | grep -q "^fourier ($version) " || fail "the changelog does not start at $version"

# `make package` installs the build and packaging tools, not the tests' toolchain.
deps=$(dirname "$0")/../../scripts/install-deps
needs=$("$deps" package --list) || fail "install-deps package --list failed"
for tool in libgtest-dev libbenchmark-dev clang emscripten chromium lintian xvfb; do
  grep -qx "$tool" <<<"$needs" && fail "make package would install $tool"
done
for tool in cmake g++ qt6-base-dev dpkg-dev; do
  grep -qx "$tool" <<<"$needs" || fail "make package would not install $tool"
done

# The installed program, with no display at all.
bare() { timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/fourier" "$@"; }
out=$(bare --version 2>"$scratch/err")
rc=$?
[[ $rc -eq 0 && $out == "Fourier $version" ]] || fail "installed fourier --version: exit code $rc, '$out' $(<"$scratch/err")"
out=$(bare --help 2>"$scratch/err")
rc=$?
[[ $rc -eq 0 && $out == *--lang* && $out == *--version* && $out == *--help* ]] ||
  fail "installed fourier --help: exit code $rc, '$out' $(<"$scratch/err")"

# The installed program after its first frame: the media module from its private folder, found
# from the program's own, and through it Qt Multimedia reaching the sound server (a server of
# the test's own, with a null sink), as playing needs.
mkdir -p "$scratch/run" && chmod 700 "$scratch/run"
server=unix:$scratch/native
HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/pulse-config \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no --high-priority=no \
  --disable-shm=yes --log-target=stderr --log-level=error -L "module-null-sink sink_name=fourier_test" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$scratch/native" 2>"$scratch/pulse.log" &
pulse=$!
for _ in $(seq 100); do pactl --server="$server" info >/dev/null 2>&1 && break; sleep 0.1; done
pactl --server="$server" info >/dev/null 2>&1 || fail "the test's sound server does not start: $(<"$scratch/pulse.log")"
PULSE_SERVER=$server XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/fourier" >"$scratch/fourier.log" 2>&1 &
program=$!
loaded=no
# Up to 30 s: a machine busy with the rest of the tests starts a program slowly.
for _ in $(seq 300); do
  if grep -q " $root/$module\$" "/proc/$program/maps" 2>/dev/null && grep -q 'libQt6Multimedia' "/proc/$program/maps" &&
    pactl --server="$server" list clients 2>/dev/null | grep -q "application.process.id = \"$program\""; then
    loaded=yes
    break
  fi
  sleep 0.1
done
[[ $loaded == yes ]] || fail "the installed program did not load $module and reach the sound server:"$'\n'"$(<"$scratch/fourier.log")"
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null

# The installed module exports the tone as WAV and plays it on the test's server.
if PULSE_SERVER=$server XDG_RUNTIME_DIR=$scratch/run "$probe" "$root/usr/$media_dir" "$scratch/tone.wav" \
  >"$scratch/probe.log" 2>&1; then
  [[ $(head -c 4 "$scratch/tone.wav") == RIFF && $(stat -c %s "$scratch/tone.wav") -eq $((44 + 2 * 44100 * 2)) ]] ||
    fail "the installed module's WAV export is not 2 s of 16-bit mono at 44.1 kHz"
else
  fail "the installed module does not export or play: $(<"$scratch/probe.log")"
fi
kill "$pulse" 2>/dev/null
wait "$pulse" 2>/dev/null
exit $status
