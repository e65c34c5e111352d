// The SVG picture parsed and laid beside the recording canvas's calls for the same document:
// each call that draws is one element, in the same order, at the same coordinates, in the same
// colours, with the same texts measured as the raster canvas measures them.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QXmlStreamReader>
#include <vector>

#include "app/export_files.hpp"
#include "app/lesson_document.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/qt/qt_canvas.hpp"
#include "platform/qt/svg_canvas.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {
namespace {

using testing_support::LessonDocument;
using testing_support::SquareControls;

struct Element {
  QString name;
  QXmlStreamAttributes attributes;
  QString text;

  // An attribute that is missing or not a number reads as 0, because an empty view converts to 0.
  double Number(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toDouble(); }
  QString Text(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toString(); }
};

struct Parsed {
  Element root;
  std::vector<Element> elements;  // the root's children, in order
};

// Follows the nesting depth: the root is at depth 1 and its children at depth 2. Deeper elements
// only move the counter, so they are not recorded.
Parsed Parse(const QByteArray& svg) {
  Parsed parsed;
  QXmlStreamReader xml(svg);
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      Element element{xml.name().toString(), xml.attributes(), {}};
      if (depth == 1) parsed.root = element;
      if (depth == 2) parsed.elements.push_back(element);
    } else if (xml.isCharacters() && depth == 2 && !xml.isWhitespace()) {
      // Characters may arrive in several pieces, so they are joined. At depth 2 a child has been
      // pushed, so back() exists.
      parsed.elements.back().text += xml.text();
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  // A parse error also ends the loop above, so malformed XML is reported here, with the elements
  // read before it still returned.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return parsed;
}

// The colour as "#rrggbb" in lower case, compared with the attributes as a string.
QString Colour(TColor color) { return QColor(QtCanvas::Rgb(color)).name(); }

class SvgPictureTest : public testing::TestWithParam<ChartView> {};

// Draws the document twice, once into the recorder and once as SVG, then walks the recorded calls
// and takes the elements each should have produced.
TEST_P(SvgPictureTest, EachDrawingCallIsOneElementWithTheSameCoordinatesColoursAndTexts) {
  const Document document = LessonDocument();
  QtCanvas measure;  // on no picture: it only measures, in its font
  RecordingCanvas recording;
  // The recorder takes its text widths from the real canvas, so positions that depend on a width
  // can agree with the picture's. The rule holds a reference, so the canvas must outlive its use.
  recording.SetTextWidthRule([&measure](std::string_view text) { return measure.TextWidth(text).value(); });
  RedrawDocument(document, recording, 513, 480, SquareControls(), GetParam());
  const Parsed svg = Parse(SvgPicture(document, SquareControls(), GetParam(), QSize(513, 480)));

  EXPECT_EQ(svg.root.name, "svg");
  // One unit of the picture is one pixel of the pass, so coordinates compare without scaling.
  EXPECT_EQ(svg.root.Text("viewBox"), "0 0 513 480");
  // The pass draws every text in Arial 8 pt: 11 px at 96 dpi.
  const QFontMetrics metrics(QtCanvas::FontOf(QStringLiteral("Arial"), 8));
  std::size_t next = 0;
  // Hands out the next unmatched element. A wrong name is reported but the element is still used
  // up; when none are left, the static empty one keeps the returned reference valid.
  const auto take = [&](const char* name) -> const Element& {
    static const Element none;
    if (next >= svg.elements.size()) {
      ADD_FAILURE() << "no element left for a " << name;
      return none;
    }
    EXPECT_EQ(svg.elements[next].name, name) << "element " << next;
    return svg.elements[next++];
  };

  // A MoveTo leaves no element, so the pen's position is kept here to know where the next line
  // starts.
  int32_t penX = 0;
  int32_t penY = 0;
  int drawn = 0;
  for (const CanvasCall& call : recording.Calls()) {
    SCOPED_TRACE(testing::Message() << "call " << drawn++);
    // A pen of width 0 still draws one pixel wide.
    const int32_t w = std::max(1, call.penWidth);
    switch (call.op) {
      case CanvasOp::Rectangle: {
        // The corners may come in either order.
        const int32_t left = std::min(call.x1, call.x2), right = std::max(call.x1, call.x2);
        const int32_t top = std::min(call.y1, call.y2), bottom = std::max(call.y1, call.y2);
        if (left == right || top == bottom) break;
        const Element& rect = take("rect");
        if (right - left <= w || bottom - top <= w) {  // all outline
          EXPECT_EQ(rect.Number("x"), left);
          EXPECT_EQ(rect.Number("y"), top);
          EXPECT_EQ(rect.Number("width"), right - left);
          EXPECT_EQ(rect.Number("height"), bottom - top);
          EXPECT_EQ(rect.Text("fill"), Colour(call.pen));
          break;
        }
        // The stroke's middle runs half its width inside the edges.
        EXPECT_EQ(rect.Number("x") - w / 2.0, left);
        EXPECT_EQ(rect.Number("y") - w / 2.0, top);
        // With w 1, left 10 and right 20, x is 10.5 and the width 9: 10.5 + 9 + 0.5 gives back 20.
        EXPECT_EQ(rect.Number("x") + rect.Number("width") + w / 2.0, right);
        EXPECT_EQ(rect.Number("y") + rect.Number("height") + w / 2.0, bottom);
        EXPECT_EQ(rect.Number("stroke-width"), w);
        EXPECT_EQ(rect.Text("stroke"), Colour(call.pen));
        EXPECT_EQ(rect.Text("fill"), call.brushStyle == TBrushStyle::bsSolid ? Colour(call.brush) : "none");
        break;
      }
      case CanvasOp::MoveTo:
        penX = call.x1;
        penY = call.y1;
        break;
      case CanvasOp::LineTo: {
        // A line to where the pen already stands leaves no element.
        const bool moves = penX != call.x1 || penY != call.y1;
        if (moves) {
          // Through the middles of the 1-pixel pen's pixels.
          ASSERT_EQ(w, 1);
          const Element& line = take("line");
          EXPECT_EQ(line.Number("x1"), penX + 0.5);
          EXPECT_EQ(line.Number("y1"), penY + 0.5);
          EXPECT_EQ(line.Number("x2"), call.x1 + 0.5);
          EXPECT_EQ(line.Number("y2"), call.y1 + 0.5);
          EXPECT_EQ(line.Text("stroke"), Colour(call.pen));
        }
        // The end of this line is the start of the next, so a chain of LineTo calls needs no
        // MoveTo between them.
        penX = call.x1;
        penY = call.y1;
        break;
      }
      case CanvasOp::TextOut: {
        const int width = metrics.horizontalAdvance(QString::fromStdString(call.text));
        // A solid brush fills the text's cell first, so its rect comes before the text element.
        if (call.brushStyle == TBrushStyle::bsSolid && width > 0) {
          const Element& cell = take("rect");
          EXPECT_EQ(cell.Number("x"), call.x1);
          EXPECT_EQ(cell.Number("y"), call.y1);
          EXPECT_EQ(cell.Number("width"), width);
          EXPECT_EQ(cell.Number("height"), metrics.height());
          EXPECT_EQ(cell.Text("fill"), Colour(call.brush));
        }
        if (call.text.empty()) break;
        const Element& text = take("text");
        EXPECT_EQ(text.text.toStdString(), call.text);
        EXPECT_EQ(text.Number("x"), call.x1);
        // The call gives the top of the text, while SVG places text by its baseline, one ascent
        // lower.
        EXPECT_EQ(text.Number("y"), call.y1 + metrics.ascent());  // the baseline
        EXPECT_EQ(text.Number("textLength"), width);
        EXPECT_EQ(text.Text("fill"), Colour(call.fontColor));
        // The metrics above are for 8 pt only, so a call in another size would make the expected
        // widths wrong.
        EXPECT_EQ(call.fontSize, 8);
        EXPECT_EQ(text.Number("font-size"), 11);
        // Only the start is compared, which leaves room for fallback families after the first.
        EXPECT_TRUE(text.Text("font-family").startsWith(QString::fromStdString(call.fontName)));
        break;
      }
    }
  }
  EXPECT_EQ(next, svg.elements.size()) << "elements that no call drew";
  // The picture has all three bands: the lesson's square wave draws hundreds of segments.
  EXPECT_GT(svg.elements.size(), 500u);
}

// Indexed by the view's numeric value, so the names must keep the order of ChartView's
// enumerators.
std::string NameOf(const testing::TestParamInfo<ChartView>& info) {
  static const char* const names[] = {"Amplitude", "Phase", "Decibel"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Views, SvgPictureTest,
                         testing::Values(ChartView::Amplitude, ChartView::Phase, ChartView::Decibel), NameOf);

// The texts include a leading space and letters of two UTF-8 bytes: "Źdźbło" is 6 letters in 9
// bytes, so counting bytes as characters would show in the width.
TEST(SvgCanvas, MeasuresTextsAsTheRasterCanvasDoes) {
  QtCanvas raster;
  SvgCanvas svg(100, 100);
  for (const int32_t points : {8, 12}) {
    raster.SetFontSize(points);
    svg.SetFontSize(points);
    for (const char* text : {"okres [s]", "czas [s]", "256.0", " 8.5", "Źdźbło"}) {
      EXPECT_EQ(svg.TextWidth(text), raster.TextWidth(text)) << text << " at " << points << " pt";
    }
  }
}

}  // namespace
}  // namespace fourier
