// What is drawn over the picture, never into it (plot/axis_overlay.hpp, Session::Overlay): the
// axes' ticks and labels, the signal before the last step drawn faintly, the window's shape, a
// challenge's target and the unfinished period's shade, on a second canvas lying on the
// lesson's. The positions are the core's, in logical pixels; the colours are the desktop's
// (app/paint_box.cpp). Ticks are whole device pixels by the picture's own rule (logical pixel
// x is device columns floor(x r) .. floor((x + 1) r)), so they are as sharp as the picture.
'use strict';

window.FourierOverlay = (function () {
  // The labels' font, as the desktop's overlay font: Liberation Sans at 9 pixels.
  const kFont = '9px "Liberation Sans", Arial, sans-serif';

  // A digit's width in that font, which the core spaces the harmonic numbers by.
  function digitWidth(canvas) {
    const context = canvas.getContext('2d');
    context.font = kFont;
    return Math.max(1, Math.round(context.measureText('0').width));
  }

  function polyline(context, points, colour, width) {
    if (points.length < 4) return;
    context.beginPath();
    context.moveTo(points[0] + 0.5, points[1] + 0.5);
    for (let i = 2; i < points.length; i += 2) context.lineTo(points[i] + 0.5, points[i + 1] + 0.5);
    context.strokeStyle = colour;
    context.lineWidth = width;
    context.lineJoin = 'round';
    context.stroke();
  }

  // The logical rectangle [left, right) x [top, bottom) as whole device pixels.
  function deviceRect(context, ratio, left, top, right, bottom) {
    const x = Math.floor(left * ratio);
    const y = Math.floor(top * ratio);
    context.fillRect(x, y, Math.floor(right * ratio) - x, Math.floor(bottom * ratio) - y);
  }

  // A tick's line, both ends included: a horizontal or vertical run of logical pixels.
  function tick(context, ratio, t) {
    if (t.x1 === t.x2 || t.y1 === t.y2) {
      deviceRect(context, ratio, Math.min(t.x1, t.x2), Math.min(t.y1, t.y2), Math.max(t.x1, t.x2) + 1,
        Math.max(t.y1, t.y2) + 1);
      return;
    }
    context.save();
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    polyline(context, [t.x1, t.y1, t.x2, t.y2], context.fillStyle, 1);
    context.restore();
  }

  // Draws `overlay` (Lesson.overlay()) on `canvas`, `ratio` device pixels to the logical one.
  function draw(canvas, overlay, ratio) {
    const context = canvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (!overlay) return;
    // Where the 256 samples cut the waveform: the unfinished period, shaded, a dashed edge.
    if (overlay.unfinished) {
      const [left, top, right, bottom] = overlay.unfinished;
      context.fillStyle = 'rgba(120, 120, 120, 0.235)';
      deviceRect(context, ratio, left, top, right, bottom);
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
      context.setLineDash([3, 3]);
      polyline(context, [left, top, left, bottom - 1], 'rgba(90, 90, 90, 0.63)', 1);
      context.setLineDash([]);
      context.setTransform(1, 0, 0, 1, 0, 0);
    }
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    // A challenge's target in gray, the window's shape faintly green, the earlier signal faintly.
    polyline(context, overlay.target, 'rgba(110, 110, 110, 0.59)', 2);
    polyline(context, overlay.windowShape, 'rgba(0, 120, 0, 0.43)', 1.5);
    polyline(context, overlay.ghost, 'rgba(0, 0, 0, 0.27)', 1);
    // The ticks and their labels, each label on a light backing that keeps it readable.
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.font = kFont;
    const metrics = context.measureText('0');
    const height = Math.ceil((metrics.fontBoundingBoxAscent || 8) + (metrics.fontBoundingBoxDescent || 3));
    for (const t of overlay.ticks) {
      context.fillStyle = 'rgb(0, 70, 140)';
      tick(context, ratio, t);
      if (!t.label) continue;
      context.save();
      context.setTransform(ratio, 0, 0, ratio, 0, 0);
      context.font = kFont;
      const top = t.labelY - Math.floor(height / 2);
      context.fillStyle = 'rgba(255, 255, 255, 0.745)';
      context.fillRect(t.labelX, top, context.measureText(t.label).width + 2, height);
      context.fillStyle = 'rgb(0, 70, 140)';
      context.textBaseline = 'middle';
      context.fillText(t.label, t.labelX, top + height / 2);
      context.restore();
    }
  }

  return { draw, digitWidth };
})();
