// The page around the lesson (src/web/web_front.hpp): the controls and the canvas mapped onto
// the lesson's calls, its texts in the chosen language, the readout, undo and redo, the views,
// the refusal box and the downloads; the teaching around it is fourier-teaching.js and
// fourier-guide.js, the overlay fourier-overlay.js. The lesson draws; this script only wires.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('ramka');
  const box = $('box');
  let lesson = null;
  let language = 'pl';

  // ---- Words: the desktop's translations, Polish being the source text itself. A word asked
  // for in another language and not found there is noted (the tests read the notes: every word
  // the page shows comes from the translation files).
  const untranslated = new Set();
  function tr(context, source) {
    const texts = (window.FOURIER_TEXTS || {})[language];
    const found = texts && texts[context] && texts[context][source];
    if (!found && language !== 'pl') untranslated.add(context + ' | ' + source);
    return found || source;
  }
  function arg(text, ...values) {
    return values.reduce((t, v, i) => t.split('%' + (i + 1)).join(String(v)), text);
  }
  // A caption with its "&" mnemonic: the letter underlined, the text without the "&".
  function setCaption(element, caption, withKey) {
    const at = caption.search(/&[^&]/);
    const plain = caption.replace(/&(.)/g, '$1');
    element.textContent = '';
    if (at < 0 || !withKey) {
      element.textContent = plain;
      element.removeAttribute('accesskey');
      return;
    }
    const u = document.createElement('u');
    u.textContent = caption[at + 1];
    element.append(caption.slice(0, at).replace(/&(.)/g, '$1'), u, caption.slice(at + 2).replace(/&(.)/g, '$1'));
    element.setAttribute('accesskey', caption[at + 1].toLowerCase());
  }
  // The lesson's three buttons keep the desktop's Alt+D, Alt+Z and Alt+S; the other captions
  // show no mnemonic, since the browser's own Alt keys would take them.
  const withKeys = new Set(['kl-plus', 'kl-zero', 'kl-szum']);

  function number(value, decimals) {
    return new Intl.NumberFormat(language, { minimumFractionDigits: decimals, maximumFractionDigits: decimals })
      .format(value);
  }
  // Up to `digits` significant digits, as the desktop's toString(value, 'g', digits).
  function significant(value, digits) {
    return new Intl.NumberFormat(language, { maximumSignificantDigits: digits, useGrouping: false }).format(value);
  }
  // The readout as the desktop words it (app/readout_text.cpp).
  function readoutText(r) {
    const c = 'fourier::Readout';
    switch (r.what) {
      case 1: {
        if (!r.measured) return arg(tr(c, 'Harmoniczna %1'), r.index);
        const phase = r.phased ? number(r.phaseDegrees, 1) + '°' : '—';
        const text = arg(tr(c, 'Harmoniczna %1 · okres %2 próbki · amplituda %3 · faza %4'), r.index,
          number(r.period, 2), number(r.amplitude, 4), phase);
        return r.scaleKept ? text + tr(c, ' · skala zachowana') : text;
      }
      case 2: case 3:
        return arg(tr(c, '%1: próbka %2 · wartość %3'), tr(c, r.what === 2 ? 'Generator' : 'Sygnał'), r.index,
          number(r.value, 4));
      case 4: return arg(tr(c, 'Okres generatora: %1 próbki'), number(r.period, 2));
      case 5:
        return arg(tr(c, 'okres %1 nie mieści się w 256 próbkach całkowitą liczbę razy: widmo się rozmywa'),
          significant(r.period, 6));
      case 6: return tr(c, 'Widmo z oknem tylko się ogląda: aby edytować, wybierz Widok → Okno → prostokątne');
      default: return '';
    }
  }
  // An undo step's name in the language of now (app/readout_text.cpp StepText).
  function stepText(step) {
    const text = tr('fourier::Session', step.source);
    return text.includes('%1') ? arg(text, step.number) : text;
  }

  function retranslate() {
    document.documentElement.lang = language;
    document.title = tr('fourier::TF_FFT', 'Transformacja Fouriera');
    for (const e of document.querySelectorAll('[data-text]')) {
      setCaption(e, tr(e.dataset.context, e.dataset.text), withKeys.has(e.id));
    }
    for (const e of document.querySelectorAll('[data-label]')) e.setAttribute('aria-label', tr(e.dataset.context, e.dataset.label));
    for (const e of document.querySelectorAll('[data-title]')) e.title = tr(e.dataset.context, e.dataset.title);
    $('language').value = language;
    if (!lesson) return;
    const plotWords = ['czas [s]', 'okres [s]', 'faza [°]', 'poziom [dB], 60 dB']
      .map((w) => (language === 'pl' ? '' : tr('fourier::PlotText', w)));
    report(lesson.setPlotTexts(plotWords));
    showHistory();
    showReadout();
    teaching('retranslate');
  }
  // The teaching scripts, once the lesson is there: told what changed, after the lesson's call
  // has returned (a view may not call back into the session from within its call).
  const pending = new Set();
  function teaching(what) {
    if (!lesson) return;
    if (pending.size === 0) queueMicrotask(() => {
      const now = [...pending];
      pending.clear();
      for (const w of now) {
        if (window.FourierTeaching) window.FourierTeaching.changed(w);
        if (window.FourierGuide) window.FourierGuide.changed(w);
      }
    });
    pending.add(what);
  }

  // ---- The refusal box: one at a time, as the desktop's modal box.
  const refusals = [];
  function report(text) {
    if (!text) return;
    refusals.push(text);
    if (!$('refusal').open) showNextRefusal();
  }
  function showNextRefusal() {
    if (refusals.length === 0) return;
    $('refusal-text').textContent = refusals.shift();
    $('refusal').showModal();
  }
  // Closed, the dialog gives the focus back to where it was, as the desktop's box does.
  $('refusal').addEventListener('close', showNextRefusal);

  // ---- The picture: a pass when the lesson wants one, at the box's size and the screen's ratio.
  let passQueued = false;
  function paint() {
    passQueued = false;
    report(lesson.paint());
  }
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(0, Math.floor(box.clientWidth));
    const height = Math.max(0, Math.floor(box.clientHeight));
    const deviceWidth = Math.round(width * ratio);
    const deviceHeight = Math.round(height * ratio);
    if (canvas.width === deviceWidth && canvas.height === deviceHeight && fit.width === width &&
        fit.height === height && fit.ratio === ratio) return;
    fit.width = width; fit.height = height; fit.ratio = ratio;
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    // The overlay's canvas lies on the picture's, pixel for pixel.
    const overlay = $('overlay');
    overlay.width = deviceWidth;
    overlay.height = deviceHeight;
    overlay.style.width = width + 'px';
    overlay.style.height = height + 'px';
    report(lesson.resize(width, height, deviceWidth, deviceHeight, ratio));
    teaching('overlay');  // a canvas given a size is cleared
  }

  // ---- What the lesson tells.
  function showReadout() {
    $('readout').textContent = readoutText(lesson.statusReadout());
    $('pointed').textContent = readoutText(lesson.pointedReadout());
    const o = lesson.outline();
    const outline = $('outline');
    outline.hidden = !o;
    if (o) Object.assign(outline.style, { left: o[0] + 'px', top: o[1] + 'px', width: (o[2] - o[0]) + 'px', height: (o[3] - o[1]) + 'px' });
  }
  function showHistory() {
    const name = (button, bare, named, step) => {
      button.disabled = !step;
      setCaption(button, step ? arg(tr('fourier::MainWindow', named), stepText(step)) : tr('fourier::MainWindow', bare), false);
    };
    name($('undo'), '&Cofnij', '&Cofnij %1', lesson.toUndo());
    name($('redo'), '&Ponów', '&Ponów %1', lesson.toRedo());
  }

  // ---- The controls.
  function waveform() { return Number(document.querySelector('input[name=waveform]:checked').value); }
  function generatorChanged() {
    report(lesson.setGenerator(Number($('sb-t').value), waveform(), $('cb-dzielnik').checked));
  }
  function bind() {
    $('sb-t').addEventListener('input', generatorChanged);
    $('cb-dzielnik').addEventListener('change', generatorChanged);
    for (const r of document.querySelectorAll('input[name=waveform]')) r.addEventListener('change', generatorChanged);
    $('kl-plus').addEventListener('click', () => report(lesson.add()));
    $('kl-zero').addEventListener('click', () => report(lesson.zero()));
    $('kl-szum').addEventListener('click', () => report(lesson.addNoise()));
    $('undo').addEventListener('click', () => report(lesson.undo()));
    $('redo').addEventListener('click', () => report(lesson.redo()));
    for (const r of document.querySelectorAll('input[name=view]')) {
      r.addEventListener('change', () => report(lesson.setView(Number(r.value))));
    }
    $('language').addEventListener('change', () => setLanguage($('language').value));

    // Presses, drags and releases of a mouse, a pen or a finger; any button presses, as on the desktop.
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
    };
    let held = null;
    canvas.addEventListener('pointerdown', (e) => {
      if (held !== null) return;
      held = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      canvas.focus({ preventScroll: true });
      e.preventDefault();
      report(lesson.press(...at(e)));
    });
    canvas.addEventListener('pointermove', (e) => {
      if (held === e.pointerId) report(lesson.drag(...at(e)));
      report(lesson.point(...at(e)));
    });
    const release = (e) => {
      if (held !== e.pointerId) return;
      held = null;
      report(lesson.release());
      // Let go outside the box: the pointer has left it, though no leave came while it was held.
      const [x, y] = at(e);
      if (x < 0 || y < 0 || x >= fit.width || y >= fit.height) report(lesson.leave());
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('pointerleave', () => { if (held === null) report(lesson.leave()); });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    canvas.addEventListener('focus', () => report(lesson.chartFocus(true)));
    canvas.addEventListener('blur', () => report(lesson.chartFocus(false)));
    const chartKeys = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3, ArrowUp: 4, ArrowDown: 5, Delete: 6 };
    canvas.addEventListener('keydown', (e) => {
      if (!(e.key in chartKeys) || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      report(lesson.chartKey(chartKeys[e.key]));
    });
    // Undo and redo wherever the focus is, as the desktop's Edycja menu: Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y.
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey || $('refusal').open) return;
      const key = e.key.toLowerCase();
      if (key === 'z' && !e.shiftKey) { e.preventDefault(); report(lesson.undo()); }
      else if ((key === 'z' && e.shiftKey) || key === 'y') { e.preventDefault(); report(lesson.redo()); }
    });
    new ResizeObserver(fit).observe(box);
    window.addEventListener('resize', fit);
  }

  function setLanguage(code) {
    language = code === 'en' ? 'en' : 'pl';
    const url = new URL(window.location.href);
    if (language === 'pl') url.searchParams.delete('lang'); else url.searchParams.set('lang', language);
    history.replaceState(null, '', url);
    retranslate();
  }

  window.FourierPage = {
    tr, arg, number, setCaption, report, lesson: () => lesson, language: () => language, ratio: () => fit.ratio || 1,
  };
  language = new URLSearchParams(window.location.search).get('lang') === 'en' ? 'en' : 'pl';
  retranslate();

  // ---- Start: the module, then the lesson, then its first picture.
  const fontReady = document.fonts ? document.fonts.load('11px "Liberation Sans"').catch(() => null) : Promise.resolve();
  Promise.all([FourierModule({
    onPassWanted: () => { if (lesson && !passQueued) { passQueued = true; setTimeout(paint, 0); } },
    onDocumentChanged: () => teaching('document'),
    onHistoryChanged: () => { showHistory(); teaching('history'); },
    onReadoutChanged: () => showReadout(),
    onOverlayChanged: () => teaching('overlay'),
    onLessonChanged: () => teaching('lesson'),
  }), fontReady]).then(([module]) => {
    module.fourierCanvas = canvas.getContext('2d', { alpha: false });
    lesson = new module.Lesson();
    window.FourierPage.module = module;
    bind();
    retranslate();
    fit();
    report(lesson.activate());
    paint();
    window.FourierSound.attach(lesson, tr);
    window.FourierTeaching.attach(lesson);
    window.FourierGuide.attach(lesson);
    // Tests read the document back and repeat the noise (tests/web); harmless for a user.
    window.fourierTest = {
      document: () => lesson.document(),
      fixNoiseClock: (value) => module.fixNoiseClock(value),
      box: () => [fit.width, fit.height],
      requests: () => lesson.requestsCarriedOut(),
      untranslated: () => [...untranslated],
      overlay: () => lesson.overlay(),
      challenge: () => lesson.challenge(),
      lessonState: () => lesson.lessonState(),
      fixChallengeSeed: (value) => window.FourierTeaching.fixSeed(value),
    };
    document.body.dataset.ready = '1';
    window.fourierReady = performance.now();
  });
})();
