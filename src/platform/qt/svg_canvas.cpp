/*
 * Turns each drawing call into SVG elements, streamed through one XML writer into one byte array.
 * The setters only store state; a shape or text is written with the colours and widths in force at
 * that moment, so later changes leave earlier elements alone. The constructor opens the root
 * element and Finish closes it, so all drawing has to happen in between. Font changes wait behind
 * a dirty flag that TextWidth settles, and TextOut measures first for that reason.
 */
#include "platform/qt/svg_canvas.hpp"

#include <algorithm>

#include "platform/qt/qt_canvas.hpp"

namespace fourier {
namespace {

// Going through QtCanvas::Rgb gives the same colours as the raster canvas; name() then writes them
// as #rrggbb, without alpha.
QString ColorText(TColor color) { return QColor(QtCanvas::Rgb(color)).name(); }

// Seventeen significant digits read back as the same double, while 'g' drops trailing zeros, so
// 10.5 is written as "10.5".
QString Number(double value) { return QString::number(value, 'g', 17); }

}  // namespace

// The writer keeps a pointer to document_ and metrics_ is built from font_, so in the class each
// must stay declared after the member it uses.
SvgCanvas::SvgCanvas(int32_t width, int32_t height) : xml_(&document_), metrics_(font_) {
  xml_.setAutoFormatting(true);
  xml_.setAutoFormattingIndent(1);
  xml_.writeStartDocument();
  xml_.writeStartElement(QStringLiteral("svg"));
  // Written after the start tag, the namespace belongs to the svg element itself; before it, there
  // would be no open element to carry it.
  xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  xml_.writeAttribute(QStringLiteral("width"), QString::number(width));
  xml_.writeAttribute(QStringLiteral("height"), QString::number(height));
  xml_.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width).arg(height));
  // Shapes on whole pixels, as the raster canvas draws them; texts keep their outlines.
  xml_.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
}

QByteArray SvgCanvas::Finish() {
  // Also closes the svg element, which has been open since the constructor.
  xml_.writeEndDocument();
  return document_;
}

void SvgCanvas::SetBrushColor(TColor color) {
  brush_ = color;
  brushSolid_ = true;
}

void SvgCanvas::SetBrushStyle(TBrushStyle style) {
  brushSolid_ = style == TBrushStyle::bsSolid;
  // Clearing also forgets the colour: a later bsSolid without a SetBrushColor fills with white,
  // not with the previous brush.
  if (style == TBrushStyle::bsClear) brush_ = TColor::clWhite;
}

void SvgCanvas::SetFontSize(Int32 points) {
  fontPoints_ = points.value();
  fontDirty_ = true;
}

void SvgCanvas::SetFontName(std::string_view name) {
  fontName_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  fontDirty_ = true;
}

void SvgCanvas::ApplyFont() {
  // Several font setters in a row cost one font lookup, made at the next measurement. The flag
  // starts true, so the first text builds the font too.
  if (!fontDirty_) return;
  font_ = QtCanvas::FontOf(fontName_, fontPoints_);
  metrics_ = QFontMetrics(font_);
  fontDirty_ = false;
}

void SvgCanvas::Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) {
  // The corners may come in any order. The 64-bit copies keep right - left from overflowing when
  // the corners lie far apart.
  const int64_t left = std::min(x1.value(), x2.value());
  const int64_t right = std::max(x1.value(), x2.value());
  const int64_t top = std::min(y1.value(), y2.value());
  const int64_t bottom = std::max(y1.value(), y2.value());
  if (left == right || top == bottom) return;
  // A pen width of zero or less draws as one pixel.
  const int64_t w = std::max(1, penWidth_);
  xml_.writeEmptyElement(QStringLiteral("rect"));
  if (right - left <= w || bottom - top <= w) {
    xml_.writeAttribute(QStringLiteral("x"), QString::number(left));
    xml_.writeAttribute(QStringLiteral("y"), QString::number(top));
    xml_.writeAttribute(QStringLiteral("width"), QString::number(right - left));
    xml_.writeAttribute(QStringLiteral("height"), QString::number(bottom - top));
    xml_.writeAttribute(QStringLiteral("fill"), ColorText(pen_));
    return;
  }
  // A stroke is centred on its path: half the width in from the edges keeps it inside.
  const double half = static_cast<double>(w) / 2;
  // With x from 10 to 20 and a pen of 1, x is 10.5 and the width 9, so the stroke covers exactly
  // 10 to 20.
  xml_.writeAttribute(QStringLiteral("x"), Number(static_cast<double>(left) + half));
  xml_.writeAttribute(QStringLiteral("y"), Number(static_cast<double>(top) + half));
  xml_.writeAttribute(QStringLiteral("width"), QString::number(right - left - w));
  xml_.writeAttribute(QStringLiteral("height"), QString::number(bottom - top - w));
  xml_.writeAttribute(QStringLiteral("fill"), brushSolid_ ? ColorText(brush_) : QStringLiteral("none"));
  xml_.writeAttribute(QStringLiteral("stroke"), ColorText(pen_));
  xml_.writeAttribute(QStringLiteral("stroke-width"), QString::number(w));
}

void SvgCanvas::MoveTo(Int32 x, Int32 y) {
  penX_ = x.value();
  penY_ = y.value();
}

void SvgCanvas::LineTo(Int32 x, Int32 y) {
  // The pen position moves before the early return and before anything is written, so the next
  // LineTo starts here in every case.
  const int32_t fromX = penX_;
  const int32_t fromY = penY_;
  penX_ = x.value();
  penY_ = y.value();
  if (fromX == penX_ && fromY == penY_) return;
  // The raster canvas paints a square of the pen's width from (w - 1) / 2 pixels before each
  // point of the line; its centre lies w / 2 after that.
  const int32_t w = std::max(1, penWidth_);
  // The second division is between integers: widths 1 and 3 give 0.5, widths 2 and 4 give 1.
  const double centre = static_cast<double>(w) / 2 - (w - 1) / 2;
  xml_.writeEmptyElement(QStringLiteral("line"));
  xml_.writeAttribute(QStringLiteral("x1"), Number(fromX + centre));
  xml_.writeAttribute(QStringLiteral("y1"), Number(fromY + centre));
  xml_.writeAttribute(QStringLiteral("x2"), Number(penX_ + centre));
  xml_.writeAttribute(QStringLiteral("y2"), Number(penY_ + centre));
  xml_.writeAttribute(QStringLiteral("stroke"), ColorText(pen_));
  xml_.writeAttribute(QStringLiteral("stroke-width"), QString::number(w));
  xml_.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("square"));
}

void SvgCanvas::TextOut(Int32 x, Int32 y, std::string_view text) {
  // Measuring comes first because it applies a pending font; metrics_ and font_ below would
  // otherwise still describe the old one.
  const int32_t width = TextWidth(text).value();
  if (brushSolid_ && width > 0) {
    xml_.writeEmptyElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("x"), QString::number(x.value()));
    xml_.writeAttribute(QStringLiteral("y"), QString::number(y.value()));
    xml_.writeAttribute(QStringLiteral("width"), QString::number(width));
    xml_.writeAttribute(QStringLiteral("height"), QString::number(metrics_.height()));
    xml_.writeAttribute(QStringLiteral("fill"), ColorText(brush_));
  }
  if (text.empty()) return;
  xml_.writeStartElement(QStringLiteral("text"));
  xml_.writeAttribute(QStringLiteral("x"), QString::number(x.value()));
  // SVG places text by its baseline, while y is the top of the cell. The sum is made in 64 bits so
  // a large y cannot overflow.
  xml_.writeAttribute(QStringLiteral("y"), QString::number(int64_t{y.value()} + metrics_.ascent()));
  xml_.writeAttribute(QStringLiteral("font-family"), fontName_ + QStringLiteral(", sans-serif"));
  xml_.writeAttribute(QStringLiteral("font-size"), QString::number(font_.pixelSize()));
  xml_.writeAttribute(QStringLiteral("fill"), ColorText(fontColor_));
  // A text that measures zero gets no fixed length, as there is no width to fit its glyphs to.
  if (width > 0) {
    xml_.writeAttribute(QStringLiteral("textLength"), QString::number(width));
    xml_.writeAttribute(QStringLiteral("lengthAdjust"), QStringLiteral("spacingAndGlyphs"));
  }
  // Without this, leading and repeated spaces would collapse and the remaining glyphs would be
  // stretched over the width measured with them.
  xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  xml_.writeCharacters(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  xml_.writeEndElement();
}

Int32 SvgCanvas::TextWidth(std::string_view text) {
  ApplyFont();
  return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace fourier
