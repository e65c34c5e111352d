/*
 * Draws on the 2D context held in Module.fourierCanvas through small JavaScript functions embedded
 * with EM_JS. The methods pass numbers and C strings across, and the JavaScript side decodes the
 * strings and does the drawing or measuring. The context's font is shared state: a text call first
 * sets it, and the fill or measurement that follows relies on it.
 */
#include "platform/web/html_surface.hpp"

#include <emscripten.h>

#include <string>

namespace {

// The font as CSS names it: the family asked for, then Liberation Sans, which has Arial's
// widths, then the browser's sans-serif.
EM_JS(void, fourier_set_font, (const char* family, double pixels), {
  const ctx = Module.fourierCanvas;
  const font = pixels + 'px "' + UTF8ToString(family) + '", "Liberation Sans", Arial, sans-serif';
  if (ctx.font !== font) ctx.font = font;
});

// Setting bit 24 keeps the leading zeros of the hex text: 0x0000ff becomes "10000ff", and slice(1)
// leaves "0000ff".
EM_JS(void, fourier_fill_rect, (int x, int y, int w, int h, int color), {
  const ctx = Module.fourierCanvas;
  ctx.fillStyle = '#' + (color | 0x1000000).toString(16).slice(1);
  ctx.fillRect(x, y, w, h);
});

EM_JS(void, fourier_fill_text, (const char* text, int x, int baseline, int color, int clipX, int clipY, int clipW,
                                int clipH), {
  const ctx = Module.fourierCanvas;
  ctx.save();
  if (clipW > 0) {
    // A canvas clip can only shrink, so without the save and restore around it this cell would
    // also cut every later text.
    ctx.beginPath();
    ctx.rect(clipX, clipY, clipW, clipH);
    ctx.clip();
  }
  ctx.textBaseline = 'alphabetic';
  ctx.fillStyle = '#' + (color | 0x1000000).toString(16).slice(1);
  ctx.fillText(UTF8ToString(text), x, baseline);
  ctx.restore();
});

EM_JS(int, fourier_measure_text, (const char* text), {
  return Math.round(Module.fourierCanvas.measureText(UTF8ToString(text)).width);
});

// Ascent and descent of the font, rounded as the desktop's font metrics are.
EM_JS(int, fourier_font_ascent, (), {
  return Math.round(Module.fourierCanvas.measureText('Hg').fontBoundingBoxAscent);
});
EM_JS(int, fourier_font_descent, (), {
  return Math.round(Module.fourierCanvas.measureText('Hg').fontBoundingBoxDescent);
});

}  // namespace

namespace fourier {

void HtmlSurface::FillRect(int x, int y, int w, int h, Rgb24 color) {
  fourier_fill_rect(x, y, w, h, static_cast<int>(color));
}

void HtmlSurface::FillText(std::string_view text, int x, int baseline, std::string_view family,
                           double devicePixels, Rgb24 color, int clipX, int clipY, int clipW, int clipH) {
  // A string_view need not end in a zero byte, which UTF8ToString looks for, so a std::string copy
  // is passed; the temporary lives until the call returns.
  fourier_set_font(std::string(family).c_str(), devicePixels);
  fourier_fill_text(std::string(text).c_str(), x, baseline, static_cast<int>(color), clipX, clipY, clipW, clipH);
}

int HtmlSurface::MeasureText(std::string_view text, std::string_view family, int pixels) {
  fourier_set_font(std::string(family).c_str(), pixels);
  return fourier_measure_text(std::string(text).c_str());
}

FontMetrics HtmlSurface::Metrics(std::string_view family, int pixels) {
  fourier_set_font(std::string(family).c_str(), pixels);
  const int ascent = fourier_font_ascent();
  // The second member is the cell height, so the descent is added to the ascent rather than
  // returned alone.
  return {ascent, ascent + fourier_font_descent()};
}

}  // namespace fourier
