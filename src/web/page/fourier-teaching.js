// The teaching around the lesson, as the desktop has it in its Widok and Lekcje menus and its
// harmonic table (app/main_window_teaching.cpp, app/harmonic_table.cpp): normalising after an
// edit, the window, the axes and what is drawn over the picture, the spectrum term by term,
// one harmonic typed exactly, and the challenge with its score line. Every control is one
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
    // One harmonic: its figures shown when it is chosen; a value entered sets it exactly, the
    // other part kept, as a cell typed into the desktop's table.
    $('h-number').addEventListener('change', showHarmonic);
    const typed = () => {
      const h = harmonicNumber();
      const amplitude = Number($('h-amplitude').value === '' ? NaN : $('h-amplitude').value);
      const phase = Number($('h-phase').value === '' ? 0 : $('h-phase').value);
      if (Number.isFinite(amplitude) && amplitude >= 0 && Number.isFinite(phase)) {
        report(lesson.setHarmonicExactly(h, amplitude, phase));
      }
      showHarmonic();  // what was refused goes back to the value it has
    };
    $('h-amplitude').addEventListener('change', typed);
    $('h-phase').addEventListener('change', typed);
  }
  function harmonicNumber() {
    const h = Math.round(Number($('h-number').value));
    return Number.isFinite(h) ? Math.min(127, Math.max(1, h)) : 1;
  }
  function showHarmonic() {
    const h = harmonicNumber();
    $('h-number').value = h;
    const r = lesson.harmonic(h);
    // The digits the desktop's table shows; an input takes a dot whatever the language.
    $('h-amplitude').value = r && r.measured ? r.amplitude.toFixed(6) : '';
    $('h-phase').value = r && r.phased ? r.phaseDegrees.toFixed(2) : '';
    $('h-amplitude').placeholder = $('h-phase').placeholder = '—';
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
      showHarmonic();
      showScaleNote();
    }
  }

  function attach(theLesson) {
    lesson = theLesson;
    bindViews();
    bindTerms();
    bindChallenge();
    // A page restored by the browser may keep its controls' states: the session follows them.
    if (!$('normalize').checked) report(lesson.setNormalize(false));
    if ($('window').value !== '0') report(lesson.setWindow(Number($('window').value)));
    if ($('axes').checked) report(lesson.setAxes(true, window.FourierOverlay.digitWidth($('overlay'))));
    $('challenge').checked = false;
    showScaleNote();
    showHarmonic();
    showChallenge();
    drawOverlay();
  }

  return { attach, changed, fixSeed: (value) => { seed = value; } };
})();
