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

  // The text on an opaque cell of `background`, its top-left corner at device pixel (x, y),
  // at a whole ratio: the cell is Width(text) x Height() logical pixels and the glyphs are
  // clipped to it. What Draw over a cell just filled with the background gives, bit for bit;
  // composed once and copied from then on.
  void DrawOpaque(const Target& target, int x, int y, std::string_view text, QRgb color, QRgb background);

 private:
  struct Entry {
    int width = 0;
    QImage glyphs;  // premultiplied, in `color`, at `ratio`; null until first drawn
    QRgb color = 0;
    qreal ratio = 0;
    QImage cell;  // the composed opaque cell, null until first drawn so
    QRgb cellColor = 0;
    QRgb cellBackground = 0;
    qreal cellRatio = 0;
  };
  Entry& Find(std::string_view text);
  // Renders the entry's glyphs for the colour and ratio, when they are not.
  void Render(Entry& entry, std::string_view text, QRgb color, qreal ratio);
  // Blends the glyphs into the rows at (x, y), within [fromX, toX) x [fromY, toY) of the glyphs.
  static void Blend(const QImage& glyphs, uchar* bits, qsizetype bytesPerLine, int x, int y, int fromX, int toX,
                    int fromY, int toY);

  QFont font_;
  QFontMetrics metrics_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace fourier
