#!/usr/bin/env bash
# The layer check must fail on every kind of include that runs against the arrow, name each
# one, and pass a tree whose includes all run one way.
set -euo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}

# A clean tree: each layer uses the ones to its right, the app uses Qt and the Qt canvas.
put src/platform/canvas.hpp '#include <string_view>'
put src/platform/qt/qt_canvas.hpp '#include <QImage>' '#include "platform/canvas.hpp"'
put src/state/document.hpp '#include "platform/canvas.hpp"'
put src/dsp/fft.hpp '#include "state/document.hpp"'
put src/plot/chart.hpp '#include "dsp/fft.hpp"'
put src/pass/cycle.hpp '#include "plot/chart.hpp"'
put src/session/lesson.hpp '#include "pass/cycle.hpp"'
put src/app/window.cpp '#include <QWidget>' '#include "session/lesson.hpp"' '#include "platform/qt/qt_canvas.hpp"'
put tests/support/log.hpp '#include "platform/canvas.hpp"'
put tests/plot/chart_test.cpp '#include "plot/chart.hpp"' '#include "support/log.hpp"'
put tests/fuzz/targets.hpp '#include "pass/cycle.hpp"' '#include "support/log.hpp"'
put tools/shot.cpp '#include <QApplication>' '#include "app/window.hpp"' '#include <queue>'
put src/platform/web/web_canvas.cpp '#include <emscripten.h>' '#include "platform/canvas.hpp"'
put src/web/front.cpp '#include <emscripten/bind.h>' '#include "session/lesson.hpp"' '#include "platform/web/web_canvas.hpp"'
put tests/platform/web/web_canvas_test.cpp '#include "platform/web/web_canvas.hpp"'
if ! out=$("$checker" "$tree" 2>&1); then
  echo "a clean tree was refused:"
  echo "$out"
  exit 1
fi

# Each of these runs against the arrow.
put src/dsp/draws.cpp '#include "dsp/fft.hpp"' '#include "pass/cycle.hpp"'
put src/plot/sees_qt.cpp '#include <QPainter>'
put src/pass/qt_canvas.cpp '#include "platform/qt/qt_canvas.hpp"'
put src/state/upward.hpp '#include "plot/chart.hpp"'
put src/misc/stray.hpp '#include "platform/canvas.hpp"'
put tests/dsp/fft_test.cpp '#include "plot/chart.hpp"'
put tests/support/too_high.hpp '#include "dsp/fft.hpp"'
put src/dsp/uses_test_support.cpp '#include "support/log.hpp"'
put src/support/stray.hpp '#include "platform/canvas.hpp"'
put src/state/lowercase_qt.hpp '#include <qglobal.h>'
put src/pass/uses_fuzz.cpp '#include "fuzz/targets.hpp"'
put src/session/sees_qt.cpp '#include <QString>'
put src/session/uses_app.cpp '#include "app/window.hpp"'
put src/pass/uses_session.cpp '#include "session/lesson.hpp"'
put src/web/sees_qt.cpp '#include <QImage>'
put src/web/uses_qt_canvas.cpp '#include "platform/qt/qt_canvas.hpp"'
put src/web/uses_app.cpp '#include "app/window.hpp"'
put src/app/uses_web.cpp '#include "web/front.hpp"'
put src/app/uses_web_canvas.cpp '#include "platform/web/web_canvas.hpp"'
put src/session/sees_emscripten.cpp '#include <emscripten.h>'
put src/platform/qt/uses_web_canvas.cpp '#include "platform/web/web_canvas.hpp"'
if out=$("$checker" "$tree" 2>&1); then
  echo "the check passed a tree with includes against the layers:"
  echo "$out"
  exit 1
fi
status=0
for expected in 'src/dsp/draws.cpp:2' 'src/plot/sees_qt.cpp:1' 'src/pass/qt_canvas.cpp:1' 'src/state/upward.hpp:1' \
  'src/misc/stray.hpp' 'tests/dsp/fft_test.cpp:1' 'tests/support/too_high.hpp:1' 'src/dsp/uses_test_support.cpp:1' \
  'src/support/stray.hpp' 'src/state/lowercase_qt.hpp:1' 'src/pass/uses_fuzz.cpp:1' \
  'src/session/sees_qt.cpp:1' 'src/session/uses_app.cpp:1' 'src/pass/uses_session.cpp:1' \
  'src/web/sees_qt.cpp:1' 'src/web/uses_qt_canvas.cpp:1' 'src/web/uses_app.cpp:1' 'src/app/uses_web.cpp:1' \
  'src/app/uses_web_canvas.cpp:1' 'src/session/sees_emscripten.cpp:1' 'src/platform/qt/uses_web_canvas.cpp:1' \
  '21 include'; do
  if [[ $out != *"$expected"* ]]; then
    echo "not reported: $expected"
    status=1
  fi
done
if [[ $out == *'draws.cpp:1'* ]]; then
  echo "an include within the layer was reported"
  status=1
fi
[[ $status -eq 0 ]] || echo "$out"
exit $status
