#pragma once

// Texts in one font, laid out and rendered once: the plots draw the same labels pass after
// pass, and laying text out is the costliest part of a pass. A text's glyphs are kept as an
// alpha mask in device pixels and blended into the picture without a painter, so a pass makes
// no allocation for a text it has drawn before.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fourier {

class TextCache {
 public:
  TextCache();

  // The font of the texts to come; changing it forgets the texts laid out so far.
  void SetFont(const QFont& font);
  int Height() const { return metrics_.height(); }

  // The width of the text in logical pixels.
  int Width(std::string_view text);

  // The pixels to draw on: rows of 32-bit RGB, `ratio` device pixels to the logical one.
  struct Target {
    uchar* bits;
    qsizetype bytesPerLine;
    int width;
    int height;
    qreal ratio;
  };

  // Blends the text's glyphs in `color` into the target with their top-left corner at device
  // pixel (x, y), clipped to the target and left of column clipRight, above row clipBottom.
  void Draw(const Target& target, int x, int y, std::string_view text, QRgb color, int clipRight, int clipBottom);

 private:
  struct Entry {
    int width = 0;
    QImage glyphs;  // premultiplied, in `color`, at `ratio`; null until first drawn
    QRgb color = 0;
    qreal ratio = 0;
  };
  Entry& Find(std::string_view text);

  QFont font_;
  QFontMetrics metrics_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace fourier
