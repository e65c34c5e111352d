// The guided lessons (app/lesson_panel.cpp on the desktop): the shipped lessons' files
// (lessons.js, made from data/lessons at build time) read by the core's lesson reader, one
// button each; the step under way with "Krok %1 z %2", Wstecz, Dalej and Zakończ lekcję; and
// the control the step asks for outlined on the page. The session moves the steps on.
'use strict';

window.FourierGuide = (function () {
  const $ = (id) => document.getElementById(id);
  const page = () => window.FourierPage;
  const trLesson = (text) => page().tr('fourier::Lesson', text);
  let lesson = null;
  let lessons = [];  // {file, text, title} of each lesson the core could read
  let asked = null;

  // The desktop's control names (session/lesson.hpp) as the page's elements; a radio button is
  // outlined with its caption.
  const radio = (value) => () => document.querySelector(`input[name=waveform][value='${value}']`).closest('label');
  const controls = {
    Kl_zero: () => $('kl-zero'),
    Kl_plus: () => $('kl-plus'),
    Kl_szum: () => $('kl-szum'),
    SB_T: () => $('sb-t'),
    RBs: radio(0),
    RBp: radio(1),
    RBt: radio(2),
    RBpila: radio(3),
    RBtrojkat: radio(4),
    CB_dzielnik: () => $('cb-dzielnik').closest('label'),
    Ramka: () => $('box'),
  };

  function readLessons() {
    const c = 'fourier::Lesson';
    const skipped = [];
    for (const file of window.FOURIER_LESSONS || []) {
      const read = lesson.parseLesson(file.text);
      if (read.title !== undefined) {
        lessons.push({ file: file.file, text: file.text, title: read.title });
        continue;
      }
      // As the desktop's status bar says it: which lesson was skipped, and why (in the language
      // of the page's start: a shipped lesson the core cannot read is the build's fault).
      const reason = page().arg(page().tr(c, read.reason), read.step, read.detail);
      skipped.push(page().arg(page().tr(c, 'Lekcja „%1” pominięta: %2'), file.file, reason));
    }
    const list = $('lesson-list');
    for (const text of skipped) {
      const p = document.createElement('p');
      p.className = 'skipped';
      p.textContent = text;
      list.after(p);
    }
    lessons.forEach((l, n) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.lesson = String(n);
      button.addEventListener('click', () => page().report(lesson.startLesson(l.text)));
      list.append(button);
    });
  }

  function showLessons() {
    for (const button of $('lesson-list').querySelectorAll('button')) {
      button.textContent = trLesson(lessons[Number(button.dataset.lesson)].title);
    }
  }

  function outline(element) {
    if (asked === element) return;
    if (asked) {
      asked.classList.remove('asked');
      if (asked.dataset.askedBy) asked.removeAttribute('aria-describedby');
      delete asked.dataset.askedBy;
    }
    asked = element;
    if (!asked) return;
    asked.classList.add('asked');
    // A screen reader hears the step with the control it asks for.
    if (!asked.hasAttribute('aria-describedby')) {
      asked.setAttribute('aria-describedby', 'guide-text');
      asked.dataset.askedBy = '1';
    }
  }

  // The step under way, in the desktop's words (LessonPanel::Refresh).
  function showStep() {
    const c = 'fourier::LessonPanel';
    const tr = page().tr;
    const state = lesson.lessonState();
    $('guide').hidden = !state;
    if (!state) {
      outline(null);
      return;
    }
    $('guide-title').textContent = trLesson(state.title);
    $('guide-back').disabled = state.step === 0;
    $('guide-next').disabled = state.done;
    if (state.done) {
      $('guide-progress').textContent = tr(c, 'Lekcja skończona');
      $('guide-text').textContent = tr(c, 'Wszystkie kroki za tobą. Wróć do nich przyciskiem Wstecz albo zakończ lekcję.');
    } else {
      $('guide-progress').textContent = page().arg(tr(c, 'Krok %1 z %2'), state.step + 1, state.count);
      $('guide-text').textContent = trLesson(state.text);
    }
    const find = !state.done && controls[state.control];
    outline(find ? find() : null);
  }

  function changed(what) {
    if (!lesson) return;
    if (what === 'lesson') showStep();
    if (what === 'retranslate') {
      showLessons();
      showStep();
    }
  }

  function attach(theLesson) {
    lesson = theLesson;
    readLessons();
    showLessons();
    $('guide-back').addEventListener('click', () => page().report(lesson.lessonBack()));
    $('guide-next').addEventListener('click', () => page().report(lesson.lessonNext()));
    $('guide-end').addEventListener('click', () => page().report(lesson.endLesson()));
    showStep();
  }

  return { attach, changed };
})();
