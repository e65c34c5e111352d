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

void TextCache::Draw(const Target& target, int x, int y, std::string_view text, QRgb color, int clipRight,
                     int clipBottom) {
  Entry& entry = Find(text);
  const qreal ratio = target.ratio;
  if (entry.glyphs.isNull() || entry.color != color || entry.ratio != ratio) {
    const QSize size(static_cast<int>(std::ceil(std::max(entry.width, 1) * ratio)),
                     static_cast<int>(std::ceil(metrics_.height() * ratio)));
    entry.glyphs = QImage(size, QImage::Format_ARGB32_Premultiplied);
    entry.glyphs.setDevicePixelRatio(ratio);
    entry.glyphs.fill(Qt::transparent);
    QPainter painter(&entry.glyphs);
    painter.setFont(font_);
    painter.setPen(QColor(color));
    painter.drawText(QPointF(0, metrics_.ascent()),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    entry.color = color;
    entry.ratio = ratio;
  }

  // dst = src + dst * (1 - alpha), channel by channel, over the part inside the picture.
  const QImage& glyphs = entry.glyphs;
  const int fromX = std::max(0, -x);
  const int toX = std::min({glyphs.width(), target.width - x, clipRight - x});
  const int fromY = std::max(0, -y);
  const int toY = std::min({glyphs.height(), target.height - y, clipBottom - y});
  for (int gy = fromY; gy < toY; ++gy) {
    const auto* source = reinterpret_cast<const QRgb*>(glyphs.constScanLine(gy));
    auto* row = reinterpret_cast<QRgb*>(target.bits + (y + gy) * target.bytesPerLine) + x;
    for (int gx = fromX; gx < toX; ++gx) {
      const QRgb s = source[gx];
      const int keep = 255 - qAlpha(s);
      if (keep == 255) continue;
      const QRgb d = row[gx];
      row[gx] = qRgb(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                     qBlue(s) + (qBlue(d) * keep + 127) / 255);
    }
  }
}

}  // namespace fourier
