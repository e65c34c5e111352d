/*
 * Keeps for each string its width, its rendered glyphs and a ready-made opaque cell, each made
 * when first needed. Both drawing calls look the entry up, bring its images up to date for the
 * colours and ratio asked for, and then write straight into the target's rows, clipped beforehand.
 * Everything cached depends on the current font, so changing the font empties the map.
 */
#include "platform/qt/text_cache.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fourier {

TextCache::TextCache() : metrics_(font_) {}

void TextCache::SetFont(const QFont& font) {
  font_ = font;
  metrics_ = QFontMetrics(font_);
  entries_.clear();
}

// Only measures a new text; its images stay null until drawn. The reference survives later
// insertions, since an unordered_map keeps its elements in place, but not SetFont.
TextCache::Entry& TextCache::Find(std::string_view text) {
  const std::string key(text);  // short labels stay in the string's own buffer
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    Entry entry;
    entry.width = metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    found = entries_.emplace(key, std::move(entry)).first;
  }
  return found->second;
}

int TextCache::Width(std::string_view text) { return Find(text).width; }

void TextCache::Render(Entry& entry, std::string_view text, QRgb color, qreal ratio) {
  // An entry holds one rendering, so a text drawn alternately in two colours is rendered anew at
  // each change.
  if (!entry.glyphs.isNull() && entry.color == color && entry.ratio == ratio) return;
  // Rounding up keeps the last partial pixel: width 33 at ratio 1.25 is 41.25, so 42 columns. The
  // minimum of 1 avoids a null image for an empty text, which could not be painted on.
  const QSize size(static_cast<int>(std::ceil(std::max(entry.width, 1) * ratio)),
                   static_cast<int>(std::ceil(metrics_.height() * ratio)));
  entry.glyphs = QImage(size, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that font and baseline below stay in logical pixels and Qt
  // scales them.
  entry.glyphs.setDevicePixelRatio(ratio);
  entry.glyphs.fill(Qt::transparent);
  QPainter painter(&entry.glyphs);
  painter.setFont(font_);
  painter.setPen(QColor(color));
  painter.drawText(QPointF(0, metrics_.ascent()), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  entry.color = color;
  entry.ratio = ratio;
}

// Makes no bounds checks: callers pass ranges already clipped to both images. An empty or reversed
// range draws nothing.
void TextCache::Blend(const QImage& glyphs, uchar* bits, qsizetype bytesPerLine, int x, int y, int fromX, int toX,
                      int fromY, int toY) {
  // dst = src + dst * (1 - alpha), channel by channel.
  for (int gy = fromY; gy < toY; ++gy) {
    const auto* source = reinterpret_cast<const QRgb*>(glyphs.constScanLine(gy));
    // Offset by x so that gx indexes both rows; with a negative x only columns from -x on are
    // touched.
    auto* row = reinterpret_cast<QRgb*>(bits + (y + gy) * bytesPerLine) + x;
    for (int gx = fromX; gx < toX; ++gx) {
      const QRgb s = source[gx];
      const int keep = 255 - qAlpha(s);
      if (keep == 255) continue;
      const QRgb d = row[gx];
      // The source is premultiplied, so only the destination is scaled; 127 rounds to nearest. A
      // channel of 200 under alpha 128 keeps (200 * 127 + 127) / 255 = 100.
      row[gx] = qRgb(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                     qBlue(s) + (qBlue(d) * keep + 127) / 255);
    }
  }
}

void TextCache::Draw(const Target& target, int x, int y, std::string_view text, QRgb color, int clipRight,
                     int clipBottom) {
  Entry& entry = Find(text);
  Render(entry, text, color, target.ratio);
  const QImage& glyphs = entry.glyphs;
  // At x = -5 the first five glyph columns are skipped.
  Blend(glyphs, target.bits, target.bytesPerLine, x, y, std::max(0, -x),
        std::min({glyphs.width(), target.width - x, clipRight - x}), std::max(0, -y),
        std::min({glyphs.height(), target.height - y, clipBottom - y}));
}

void TextCache::DrawOpaque(const Target& target, int x, int y, std::string_view text, QRgb color, QRgb background) {
  Entry& entry = Find(text);
  const qreal ratio = target.ratio;
  // Any difference in colours or ratio recomposes the cell; otherwise the glyphs are not consulted
  // at all.
  if (entry.cell.isNull() || entry.cellColor != color || entry.cellBackground != background ||
      entry.cellRatio != ratio) {
    Render(entry, text, color, ratio);
    const auto factor = static_cast<int>(ratio);
    entry.cell = QImage(entry.width * factor, metrics_.height() * factor, QImage::Format_RGB32);
    entry.cell.fill(background);
    const QImage& glyphs = entry.glyphs;
    Blend(glyphs, entry.cell.bits(), entry.cell.bytesPerLine(), 0, 0, 0, std::min(glyphs.width(), entry.cell.width()),
          0, std::min(glyphs.height(), entry.cell.height()));
    entry.cellColor = color;
    entry.cellBackground = background;
    entry.cellRatio = ratio;
  }
  const QImage& cell = entry.cell;
  const int fromX = std::max(0, -x);
  const int toX = std::min(cell.width(), target.width - x);
  // Unlike Blend's loops, std::copy must not get a reversed range, which a cell wholly outside the
  // target would give. An empty text, whose cell has no width, also ends here.
  if (fromX >= toX) return;
  for (int cy = std::max(0, -y), toY = std::min(cell.height(), target.height - y); cy < toY; ++cy) {
    const auto* source = reinterpret_cast<const QRgb*>(cell.constScanLine(cy));
    auto* row = reinterpret_cast<QRgb*>(target.bits + (y + cy) * target.bytesPerLine) + x;
    std::copy(source + fromX, source + toX, row + fromX);
  }
}

}  // namespace fourier
