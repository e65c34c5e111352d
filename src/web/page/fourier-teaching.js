// The teaching around the lesson, as the desktop has it in its Widok and Lekcje menus and its
// harmonic table (app/main_window_teaching.cpp, app/harmonic_table.cpp): normalising after an
// edit, the window, the axes and what is drawn over the picture, the spectrum term by term,
// the harmonic table, and the challenge with its score line. Every control is one
// session call; what it shows is read back from the session.
'use strict';

window.FourierTeaching = (function () {
  const $ = (id) => document.getElementById(id);
  const page = () => window.FourierPage;
  let lesson = null;
  let seed = null;  // the challenge's seed, fixed by the tests; the clock's otherwise

  const report = (text) => page().report(text);

  // ---- Widok: normalising, the window, the axes.
  function bindViews() {
    $('normalize').addEventListener('change', () => {
      report(lesson.setNormalize($('normalize').checked));
      showScaleNote();
    });
    $('window').addEventListener('change', () => report(lesson.setWindow(Number($('window').value))));
    $('axes').addEventListener('change', () => {
      report(lesson.setAxes($('axes').checked, window.FourierOverlay.digitWidth($('overlay'))));
    });
  }

  function showScaleNote() {
    const c = 'fourier::HarmonicTable';
    // The switch shows what the session does: a challenge keeps the scale while it lasts and
    // leaving it gives back the user's choice.
    $('normalize').checked = lesson.normalizes();
    $('scale-note').textContent = lesson.normalizes()
      ? page().tr(c, 'Kliknięcia i klawisze normalizują sygnał do zakresu 5; wartości wpisane tu są dokładne.')
      : page().tr(c, 'Skala zachowana: kliknięcia i klawisze zmieniają tylko jedną harmoniczną.');
  }

  function drawOverlay() {
    window.FourierOverlay.draw($('overlay'), lesson.overlay(), page().ratio());
  }

  // ---- The spectrum term by term.
  function terms() {
    const n = Math.round(Number($('terms').value));
    return Number.isFinite(n) ? Math.min(127, Math.max(1, n)) : 1;
  }
  function bindTerms() {
    $('clear-spectrum').addEventListener('click', () => report(lesson.clearSpectrum()));
    $('keep-first').addEventListener('click', () => report(lesson.keepFirstTerms(terms())));
    $('build-series').addEventListener('click', () => report(lesson.buildSeries(Number($('series').value), terms())));
    $('terms').addEventListener('change', () => { $('terms').value = terms(); });
  }

  // ---- The harmonic table (app/harmonic_table.cpp): a row per harmonic with its period, and
  // its amplitude and phase to type in the language's numbers, as the desktop's cells. A value
  // entered sets that harmonic exactly, its other part kept; what is refused goes back.
  const kinds = ['amplitude', 'phase'];
  let rows = [];  // rows[h - 1]: {row, period, amplitude, phase} (elements)
  let readouts = [];
  let sortColumn = 0, sortUp = true;
  let tableStale = true;

  function tableNumber(value, decimals) {
    return new Intl.NumberFormat(page().language(), {
      minimumFractionDigits: decimals, maximumFractionDigits: decimals, useGrouping: false,
    }).format(value);
  }
  // A number as typed: the language's decimal comma or a dot, a sign, an exponent.
  function typedNumber(text) {
    const t = text.trim().replace(/[\s\u00a0\u202f]/g, '').replace(',', '.').replace('\u2212', '-');
    return /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i.test(t) ? Number(t) : NaN;
  }

  function buildTable() {
    const body = $('harmonics').tBodies[0];
    for (let h = 1; h <= 127; ++h) {
      const row = document.createElement('tr');
      row.dataset.h = String(h);
      const head = document.createElement('th');
      head.scope = 'row';
      head.id = 'harmonic-' + h;
      head.textContent = String(h);
      const period = document.createElement('td');
      const entry = { row, period };
      row.append(head, period);
      for (const kind of kinds) {
        const cell = document.createElement('td');
        const input = document.createElement('input');
        input.type = 'text';
        input.inputMode = 'decimal';
        input.className = kind;
        input.setAttribute('aria-labelledby', `harmonics-${kind} harmonic-${h}`);
        input.addEventListener('change', () => typed(h, kind, input.value));
        cell.append(input);
        row.append(cell);
        entry[kind] = input;
      }
      rows.push(entry);
      body.append(row);
    }
    for (const button of $('harmonics').tHead.querySelectorAll('button')) {
      button.addEventListener('click', () => {
        const column = Number(button.dataset.sort);
        sortUp = column === sortColumn ? !sortUp : true;
        sortColumn = column;
        for (const th of $('harmonics').tHead.querySelectorAll('th')) th.removeAttribute('aria-sort');
        button.parentElement.setAttribute('aria-sort', sortUp ? 'ascending' : 'descending');
        showTable();
      });
    }
    $('only-present').addEventListener('change', showTable);
    // The table is docked beside the lesson while the panel is open; closed, it is not kept
    // up to date (a drag changes the document at every column).
    $('terms-panel').addEventListener('toggle', () => {
      $('table-dock').hidden = !$('terms-panel').open;
      if (tableStale) showTable();
    });
  }

  function typed(h, kind, text) {
    const r = readouts[h - 1];
    const value = typedNumber(text);
    const amplitude = kind === 'amplitude' ? value : r.amplitude;
    const phase = kind === 'phase' ? value : (r.phased ? r.phaseDegrees : 0);
    if (Number.isFinite(amplitude) && amplitude >= 0 && Number.isFinite(phase)) {
      report(lesson.setHarmonicExactly(h, amplitude, phase));
    }
    showTable();  // what was refused goes back to the value it has
  }

  function showTable() {
    tableStale = !$('terms-panel').open;
    if (tableStale) return;
    readouts = lesson.harmonics();
    const only = $('only-present').checked;
    readouts.forEach((r, i) => {
      const entry = rows[i];
      entry.period.textContent = tableNumber(256 / (i + 1), 2);
      entry.amplitude.value = r.measured ? tableNumber(r.amplitude, 6) : '—';
      entry.phase.value = r.phased ? tableNumber(r.phaseDegrees, 2) : '—';
      entry.row.hidden = only && !r.phased;
    });
    // Sorted by the chosen column's values, as the desktop's table sorts (a phase not shown is 0).
    const key = (h) => {
      const r = readouts[h - 1];
      return [h, 256 / h, r.amplitude, r.phased ? r.phaseDegrees : 0][sortColumn];
    };
    const order = rows.map((_, i) => i + 1).sort((a, b) => (key(a) - key(b)) * (sortUp ? 1 : -1) || a - b);
    const body = $('harmonics').tBodies[0];
    const now = [...body.rows].map((row) => Number(row.dataset.h));
    if (order.some((h, i) => now[i] !== h)) {
      for (const h of order) body.append(rows[h - 1].row);
    }
  }

  // ---- The challenge.
  function bindChallenge() {
    $('challenge').addEventListener('change', () => {
      if ($('challenge').checked) report(lesson.startChallenge(seed !== null ? seed : Date.now()));
      else report(lesson.endChallenge());
      showChallenge();
    });
    $('next-level').addEventListener('click', () => {
      report(lesson.nextLevel());
      showChallenge();
    });
  }
  // The score line, in the desktop's words (MainWindow::ShowChallenge).
  function showChallenge() {
    const c = 'fourier::MainWindow';
    const tr = page().tr;
    const state = lesson.challenge();
    $('challenge').checked = !!state;
    $('next-level').disabled = !(state && state.solved);
    if (!state) {
      $('score').textContent = '';
      return;
    }
    const kind = tr(c, ['fala prostokątna', 'piła', 'trójkąt', 'suma harmonicznych'][state.kind]);
    const error = page().number(state.errorPercent, 1);
    if (state.solved) {
      $('score').textContent = page().arg(tr(c, 'Poziom %1 (%2) rozwiązany, błąd %3 %: Lekcje → Następny poziom'),
        state.level, kind, error);
    } else {
      let wrong = state.wrong.map(String);
      if (wrong.length > 8) wrong = wrong.slice(0, 8).concat('…');
      $('score').textContent = page().arg(tr(c, 'Poziom %1 (%2): błąd %3 %, do poprawy: %4'), state.level, kind, error,
        wrong.join(', '));
    }
  }

  // ---- What the page tells: the document, the history, the overlay or the words changed.
  function changed(what) {
    if (!lesson) return;
    if (what === 'overlay') drawOverlay();
    if (what === 'document' || what === 'history' || what === 'retranslate') {
      showChallenge();
      showTable();
      showScaleNote();
    }
  }

  function attach(theLesson) {
    lesson = theLesson;
    bindViews();
    bindTerms();
    buildTable();
    bindChallenge();
    // A page restored by the browser may keep its controls' states: the session follows them.
    if (!$('normalize').checked) report(lesson.setNormalize(false));
    if ($('window').value !== '0') report(lesson.setWindow(Number($('window').value)));
    if ($('axes').checked) report(lesson.setAxes(true, window.FourierOverlay.digitWidth($('overlay'))));
    $('challenge').checked = false;
    showScaleNote();
    showTable();
    showChallenge();
    drawOverlay();
  }

  return { attach, changed, fixSeed: (value) => { seed = value; } };
})();
