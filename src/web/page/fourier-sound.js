// The tone of the signal through the Web Audio API, and the downloads. The samples come from
// the lesson (dsp/tone.hpp, the desktop's synthesis): a block of 1024 at a time, about 21 ms
// at 48 kHz, so a change of the signal is heard within 50 ms, crossfaded at the next period of
// the 220 Hz fundamental as on the desktop.
'use strict';

window.FourierSound = (function () {
  const $ = (id) => document.getElementById(id);
  const kBlock = 1024;
  let lesson = null;
  let context = null;
  let node = null;

  function stopNode() {
    if (!node) return;
    node.disconnect();
    node.onaudioprocess = null;
    node = null;
  }

  function play(on) {
    if (!on) {
      lesson.stopTone();  // fades out over 10 ms; the node goes once silence is reached
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return unavailable();
    if (!context) context = new Context({ latencyHint: 'interactive' });
    context.resume();
    if (!lesson.startTone(context.sampleRate)) return unavailable();
    if (node) return;
    node = context.createScriptProcessor(kBlock, 0, 1);
    node.onaudioprocess = (e) => {
      const out = e.outputBuffer.getChannelData(0);
      out.set(lesson.renderTone(out.length));
      if (!lesson.sounding() && !$('play').checked) stopNode();
    };
    node.connect(context.destination);
  }

  // Without an audio output the page says so where the switch was, as the desktop's status bar does.
  function unavailable() {
    $('play').checked = false;
    $('play').disabled = true;
    $('no-sound').hidden = false;
  }

  function download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function attach(theLesson) {
    lesson = theLesson;
    $('play').addEventListener('change', () => play($('play').checked));
    $('save-png').addEventListener('click', () => $('ramka').toBlob((blob) => download(blob, 'fourier.png'), 'image/png'));
    // A refused export shows its box and downloads nothing, as the desktop writes nothing.
    const save = (file, name, type) => {
      if (file.refusal) window.FourierPage.report(file.refusal);
      else download(new Blob([file.data], { type }), name);
    };
    $('save-csv').addEventListener('click', () => save(lesson.csv(), 'fourier.csv', 'text/csv'));
    $('save-wav').addEventListener('click', () => save(lesson.wav(), 'fourier.wav', 'audio/wav'));
  }

  return { attach };
})();
