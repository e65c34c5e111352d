// The Qt canvas keeps the pixel rules the plots rely on: rectangles without their right and
// bottom edges, lines without their end point, opaque or transparent text, at any ratio.

#include "platform/qt/qt_canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fourier {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);

class QtCanvasTest : public testing::Test {
 protected:
  QtCanvasTest() : picture(20, 20, QImage::Format_RGB32) {
    picture.fill(kWhite);
    canvas.Begin(&picture);
  }
  ~QtCanvasTest() override { canvas.End(); }

  QRgb At(int x, int y) const { return picture.pixel(x, y) | 0xff000000; }

  int CountOf(QRgb colour) const {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) count += At(x, y) == colour;
    }
    return count;
  }

  QImage picture;
  QtCanvas canvas;
};

TEST_F(QtCanvasTest, RectangleExcludesItsRightAndBottomEdges) {
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(At(2, 3), kBlack);   // outline on the outer pixels
  EXPECT_EQ(At(7, 8), kBlack);   // the last column and row inside
  EXPECT_EQ(At(8, 8), kWhite);   // x2 excluded
  EXPECT_EQ(At(7, 9), kWhite);   // y2 excluded
  EXPECT_EQ(At(4, 5), kYellow);  // the brush fills the interior
  EXPECT_EQ(CountOf(kYellow), 4 * 4);
  EXPECT_EQ(CountOf(kBlack), 6 * 6 - 4 * 4);
}

TEST_F(QtCanvasTest, SwappedCornersCoverTheSamePixelsAndAnEmptyOneNothing) {
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(8, 9, 2, 3);
  const QImage swapped = picture.copy();
  picture.fill(kWhite);
  canvas.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(picture, swapped);

  picture.fill(kWhite);
  canvas.Rectangle(5, 5, 9, 5);  // a bar of height 0
  EXPECT_EQ(CountOf(kWhite), 400);
}

TEST_F(QtCanvasTest, ClearBrushLeavesTheInteriorAndSettingAColourMakesItSolid) {
  canvas.SetBrushColor(TColor::clYellow);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.Rectangle(2, 2, 10, 10);
  EXPECT_EQ(At(5, 5), kWhite);
  EXPECT_EQ(At(2, 2), kBlack);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(2, 2, 10, 10);
  EXPECT_EQ(At(5, 5), kYellow);
}

TEST_F(QtCanvasTest, LineToLeavesItsEndPointAndMovesThePen) {
  canvas.SetPenColor(TColor::clRed);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(At(x, 1), kRed) << x;
  EXPECT_EQ(At(5, 1), kWhite);
  canvas.LineTo(5, 4);  // continues from (5, 1), painting the joint once
  EXPECT_EQ(At(5, 1), kRed);
  EXPECT_EQ(At(5, 3), kRed);
  EXPECT_EQ(At(5, 4), kWhite);
  canvas.MoveTo(10, 10);
  canvas.LineTo(14, 14);  // a diagonal: one pixel per step
  for (int d = 0; d < 4; ++d) EXPECT_EQ(At(10 + d, 10 + d), kRed) << d;
  EXPECT_EQ(At(14, 14), kWhite);
  EXPECT_EQ(CountOf(kRed), 4 + 3 + 4);
}

TEST_F(QtCanvasTest, DrawingOffThePictureIsClipped) {
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(-100, -100, 3, 3);
  canvas.MoveTo(-1000000, 19);
  canvas.LineTo(1000000, 19);
  EXPECT_EQ(At(0, 0), kYellow);
  EXPECT_EQ(At(2, 2), kBlack);
  EXPECT_EQ(At(19, 19), kBlack);
}

TEST_F(QtCanvasTest, TextIsOpaqueOnASolidBrushAndTransparentOnAClearOne) {
  canvas.SetFontName("Arial");
  canvas.SetFontSize(8);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.TextOut(0, 0, "00");
  EXPECT_GT(CountOf(kYellow), 0);
  EXPECT_EQ(At(0, 0), kYellow);  // the cell's corner is background
  const int inked = 400 - CountOf(kYellow) - CountOf(kWhite);
  EXPECT_GT(inked, 0);

  picture.fill(kWhite);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(0, 0, "00");
  EXPECT_EQ(CountOf(kYellow), 0);
  EXPECT_LT(CountOf(kWhite), 400);  // the digits are drawn all the same
}

TEST(QtCanvasFont, EightPointsArialIsElevenPixelsOfLiberationSans) {
  QtCanvas canvas;
  canvas.SetFontName("Arial");
  canvas.SetFontSize(8);
  const int width = canvas.TextWidth("00.0").value();
  // Arial's digits are 0.556 em and its stop 0.278 em: 3 * 6.1 + 3.1 at 11 px.
  EXPECT_GE(width, 20);
  EXPECT_LE(width, 22);
  EXPECT_EQ(canvas.TextWidth("").value(), 0);
}

TEST(QtCanvasRatio, ALogicalPixelIsABlockOfDevicePixels) {
  QImage picture(20, 20, QImage::Format_RGB32);  // 10 x 10 logical pixels at ratio 2
  picture.setDevicePixelRatio(2);
  picture.fill(kWhite);
  QtCanvas canvas;
  canvas.Begin(&picture);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(1, 1, 4, 4);
  canvas.End();
  EXPECT_EQ(picture.pixel(1, 1) | 0xff000000, kWhite);
  EXPECT_EQ(picture.pixel(2, 2) | 0xff000000, kBlack);  // logical (1, 1)
  EXPECT_EQ(picture.pixel(3, 3) | 0xff000000, kBlack);
  EXPECT_EQ(picture.pixel(4, 4) | 0xff000000, kYellow);  // logical (2, 2)
  EXPECT_EQ(picture.pixel(7, 7) | 0xff000000, kBlack);   // logical (3, 3), the last inside
  EXPECT_EQ(picture.pixel(8, 8) | 0xff000000, kWhite);
}

// A redraw paints the same labels again over themselves: on a solid brush that must leave
// the picture as one drawing left it, at every ratio, and touch nothing outside the cell.
class QtCanvasTextRedrawTest : public testing::TestWithParam<qreal> {};

TEST_P(QtCanvasTextRedrawTest, AnOpaqueTextDrawnTwiceIsTheTextDrawnOnce) {
  const qreal ratio = GetParam();
  // At a fractional ratio where a cell's edges fall depends on its place: try several.
  for (int x = 6; x < 10; ++x) {
    for (int y = 8; y < 11; ++y) {
      QImage once(static_cast<int>(std::ceil(60 * ratio)), static_cast<int>(std::ceil(30 * ratio)),
                  QImage::Format_RGB32);
      once.setDevicePixelRatio(ratio);
      once.fill(kYellow);  // a background that the cell's white must not leak onto
      QImage twice = once.copy();
      const auto draw = [x, y](QImage& picture, int times) {
        QtCanvas canvas;
        canvas.Begin(&picture);
        canvas.SetFontName("Arial");
        canvas.SetFontSize(8);
        canvas.SetBrushColor(TColor::clWhite);
        for (int n = 0; n < times; ++n) {
          for (const char* label : {"0", "50", "256.0", " 8.5"}) canvas.TextOut(x, y, label);
        }
        canvas.End();
      };
      draw(once, 1);
      draw(twice, 2);
      ASSERT_TRUE(once == twice) << "ratio " << ratio << " at " << x << ", " << y;
      // Left of the cell the background is untouched.
      ASSERT_EQ(once.pixel(static_cast<int>(std::floor(x * ratio)) - 1, static_cast<int>((y + 2) * ratio)) | 0xff000000,
                kYellow);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, QtCanvasTextRedrawTest, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

// The same drawing on two pictures: one the clear covers, so it is deferred, and one a pixel
// larger, where it is drawn at once. What the first shows must be what the second shows.
void DrawALittleOfEverything(QtCanvas& canvas) {
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(0, 0, 40, 30);
  canvas.SetPenColor(TColor::clGray);
  canvas.Rectangle(5, 5, 35, 12);
  canvas.SetPenColor(TColor::clRed);
  canvas.MoveTo(0, 20);
  canvas.LineTo(39, 25);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(10, 14, 14, 29);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.Rectangle(20, 2, 30, 8);
  canvas.SetFontName("Arial");
  canvas.SetFontSize(8);
  canvas.TextOut(2, 14, "8");
  canvas.SetBrushColor(TColor::clOlive);
  canvas.TextOut(25, 16, "1");
}

TEST(QtCanvasDeferredClear, ShowsWhatDrawingAtOnceShows) {
  for (const qreal ratio : {1.0, 2.0}) {
    QImage deferred(QSize(40, 30) * ratio, QImage::Format_RGB32);
    QImage direct(QSize(41, 31) * ratio, QImage::Format_RGB32);
    for (QImage* picture : {&deferred, &direct}) {
      picture->setDevicePixelRatio(ratio);
      picture->fill(Qt::blue);  // what a clear must cover
      QtCanvas canvas;
      canvas.Begin(picture);
      DrawALittleOfEverything(canvas);
      canvas.End();
    }
    EXPECT_EQ(deferred.copy(), direct.copy(QRect(QPoint(0, 0), deferred.size()))) << "ratio " << ratio;
    EXPECT_FALSE(deferred.pixelColor(QPoint(0, 0)) == QColor(Qt::blue));
  }
}

// A curve's segment inside the picture, on rows already drawn, is written along its longer
// axis alone; on rows that still wait for the clear, step by step. Every direction and length
// must give the same pixels both ways.
TEST(QtCanvasLines, EverySegmentIsTheSameOnSettledRowsAsOnRowsWaitingForTheClear) {
  QImage settled(64, 64, QImage::Format_RGB32);
  QImage waiting(64, 64, QImage::Format_RGB32);
  QtCanvas canvas;
  int differing = 0;
  for (int dx = -24; dx <= 24; ++dx) {
    for (int dy = -24; dy <= 24; ++dy) {
      for (QImage* picture : {&settled, &waiting}) {
        picture->fill(kWhite);
        canvas.Begin(picture);
        canvas.SetPenColor(TColor::clWhite);
        canvas.SetBrushColor(TColor::clWhite);
        if (picture == &waiting) canvas.Rectangle(0, 0, 64, 64);
        canvas.SetPenColor(TColor::clRed);
        canvas.MoveTo(32, 32);
        canvas.LineTo(32 + dx, 32 + dy);
        canvas.End();
      }
      if (settled != waiting) {
        ++differing;
        ADD_FAILURE() << "segment (32, 32) to (" << 32 + dx << ", " << 32 + dy << ")";
      }
      EXPECT_EQ(settled.pixel(32 + dx, 32 + dy) | 0xff000000, kWhite) << "end point of " << dx << ", " << dy;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(QtCanvasNoPicture, DrawsNothingAndStillMeasures) {
  QtCanvas canvas;
  canvas.Begin(nullptr);
  canvas.Rectangle(0, 0, 10, 10);
  canvas.LineTo(5, 5);
  canvas.TextOut(0, 0, "x");
  EXPECT_GT(canvas.TextWidth("okres [s]").value(), 0);
}

}  // namespace
}  // namespace fourier
