// The web canvas's pixel rules, on a surface that rasterises its rectangles into memory: the
// rules of Canvas (the larger edges excluded, lines without their end point, the text's cell
// filled on a solid brush) at device-pixel ratios 1, 2 and 1.5, each logical pixel the block
// floor(x * ratio) .. floor((x + 1) * ratio).

#include "platform/web/web_canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fourier {
namespace {

constexpr Rgb24 kBackground = 0x123456;

struct TextCall {
  std::string text;
  int x, baseline;
  double pixels;
  int clipX, clipY, clipW, clipH;
};

class RasterSurface : public Surface2D {
 public:
  RasterSurface(int width, int height) : width_(width), height_(height), pixels_(width * height, kBackground) {}

  void FillRect(int x, int y, int w, int h, Rgb24 color) override {
    ++fills;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_LE(x + w, width_);
    ASSERT_LE(y + h, height_);
    for (int row = y; row < y + h; ++row)
      for (int column = x; column < x + w; ++column) pixels_[row * width_ + column] = color;
  }
  void FillText(std::string_view text, int x, int baseline, std::string_view, double pixels, Rgb24, int clipX,
                int clipY, int clipW, int clipH) override {
    texts.push_back({std::string(text), x, baseline, pixels, clipX, clipY, clipW, clipH});
  }
  // 6 pixels a character and a cell 13 high with the baseline at 9, easy to reckon with.
  int MeasureText(std::string_view text, std::string_view, int) override {
    ++measured;
    return 6 * static_cast<int>(text.size());
  }
  FontMetrics Metrics(std::string_view, int) override { return {9, 13}; }

  Rgb24 At(int x, int y) const { return pixels_[y * width_ + x]; }
  // The device pixels of a colour.
  std::set<std::pair<int, int>> Of(Rgb24 color) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) == color) out.insert({x, y});
    return out;
  }

  int fills = 0;
  int measured = 0;
  std::vector<TextCall> texts;

 private:
  int width_, height_;
  std::vector<Rgb24> pixels_;
};

// The device pixels of the logical pixels, at the ratio.
std::set<std::pair<int, int>> Blocks(const std::set<std::pair<int, int>>& logical, double ratio) {
  std::set<std::pair<int, int>> out;
  for (const auto& [x, y] : logical) {
    const int x0 = static_cast<int>(std::floor(x * ratio)), x1 = static_cast<int>(std::floor((x + 1) * ratio));
    const int y0 = static_cast<int>(std::floor(y * ratio)), y1 = static_cast<int>(std::floor((y + 1) * ratio));
    for (int dy = y0; dy < y1; ++dy)
      for (int dx = x0; dx < x1; ++dx) out.insert({dx, dy});
  }
  return out;
}

std::set<std::pair<int, int>> Area(int left, int top, int right, int bottom) {
  std::set<std::pair<int, int>> out;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) out.insert({x, y});
  return out;
}

class WebCanvasTest : public testing::TestWithParam<double> {
 protected:
  double ratio = GetParam();
  RasterSurface surface{static_cast<int>(40 * ratio), static_cast<int>(30 * ratio)};
  WebCanvas canvas{surface};
  void SetUp() override { canvas.Begin(static_cast<int>(40 * ratio), static_cast<int>(30 * ratio), ratio); }
};

TEST_P(WebCanvasTest, RectangleExcludesItsLargerEdgesAndFramesItsInterior) {
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(6, 7, 2, 3);  // corners in either order: x 2..5, y 3..6
  // The outline is the ring of the 4 x 4 square, the interior its middle 2 x 2.
  std::set<std::pair<int, int>> ring = Area(2, 3, 6, 7);
  for (const auto& p : Area(3, 4, 5, 6)) ring.erase(p);
  EXPECT_EQ(surface.Of(0x000000), Blocks(ring, ratio));
  EXPECT_EQ(surface.Of(0xffff00), Blocks(Area(3, 4, 5, 6), ratio));
}

TEST_P(WebCanvasTest, AClearBrushLeavesTheInteriorAndAWidePenFillsIt) {
  canvas.SetPenColor(TColor::clRed);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.Rectangle(10, 10, 14, 14);
  EXPECT_EQ(surface.At(static_cast<int>(11.5 * ratio), static_cast<int>(11.5 * ratio)), kBackground);
  // A pen 3 wide on a square 4 wide: the outline covers it all, nothing past it.
  canvas.SetPenWidth(3);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(20, 10, 24, 14);
  const auto red = surface.Of(0xff0000);
  for (const auto& p : Blocks(Area(20, 10, 24, 14), ratio)) EXPECT_TRUE(red.count(p));
  EXPECT_TRUE(surface.Of(0xffff00).empty());
  EXPECT_EQ(surface.At(static_cast<int>(24 * ratio), static_cast<int>(12 * ratio)), kBackground);
}

TEST_P(WebCanvasTest, LinesLeaveOutTheirEndPointAndAreClipped) {
  canvas.SetPenColor(TColor::clRed);
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 2);
  // Bresenham from (0, 0) to (5, 2): error starts at dx + dy = 3 and the end point is left out.
  EXPECT_EQ(surface.Of(0xff0000), Blocks({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}, ratio));
  // From left of the surface to below it: of Bresenham's points (-3, 20), (-3, 21), (-2, 22),
  // (-2, 23), (-2, 24), (-1, 25) .. (-1, 27), (0, 28), (0, 29), (0, 30), (1, 31) .. (1, 33),
  // (2, 34) only the two above row 30 lie on the surface.
  canvas.SetPenColor(TColor::clOlive);
  canvas.MoveTo(-3, 20);
  canvas.LineTo(2, 35);
  EXPECT_EQ(surface.Of(0x808000), Blocks({{0, 28}, {0, 29}}, ratio));
}

TEST_P(WebCanvasTest, ARowOfALineIsOneRectangle) {
  canvas.SetPenColor(TColor::clRed);
  canvas.MoveTo(1, 5);
  canvas.LineTo(39, 5);
  EXPECT_EQ(surface.fills, 1);
  EXPECT_EQ(surface.Of(0xff0000), Blocks(Area(1, 5, 39, 6), ratio));
  // A wide pen: each point a square of 3 around it, so one row of squares.
  canvas.SetPenWidth(3);
  canvas.SetPenColor(TColor::clGray);
  canvas.MoveTo(5, 20);
  canvas.LineTo(10, 20);
  EXPECT_EQ(surface.Of(0x808080), Blocks(Area(4, 19, 11, 22), ratio));
}

TEST_P(WebCanvasTest, TextOnASolidBrushFillsItsCellAndStaysInside) {
  canvas.SetBrushColor(TColor::clWhite);
  canvas.SetFontColor(TColor::clBlack);
  canvas.TextOut(3, 4, "abc");
  // The cell: 3 characters of 6 px, 13 high.
  EXPECT_EQ(surface.Of(0xffffff), Blocks(Area(3, 4, 21, 17), ratio));
  ASSERT_EQ(surface.texts.size(), 1u);
  const TextCall& t = surface.texts[0];
  EXPECT_EQ(t.x, static_cast<int>(std::floor(3 * ratio)));
  EXPECT_EQ(t.baseline, static_cast<int>(std::lround(std::floor(4 * ratio) + 9 * ratio)));
  EXPECT_EQ(t.pixels, 11 * ratio);  // 8 pt at 96 dpi
  EXPECT_EQ(t.clipW, static_cast<int>(std::floor(21 * ratio)) - static_cast<int>(std::floor(3 * ratio)));
  // On a clear brush nothing is filled and nothing clips the glyphs.
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(3, 18, "abc");
  ASSERT_EQ(surface.texts.size(), 2u);
  EXPECT_EQ(surface.texts[1].clipW, 0);
  EXPECT_EQ(surface.Of(0xffffff), Blocks(Area(3, 4, 21, 17), ratio));
  // A width is measured once per text and font.
  EXPECT_EQ(surface.measured, 1);
  EXPECT_EQ(canvas.TextWidth("abc"), 18);
  EXPECT_EQ(surface.measured, 1);
}

TEST_P(WebCanvasTest, ABoxWithoutAreaDrawsNothingButStillMeasures) {
  canvas.Begin(0, 0, ratio);
  canvas.Rectangle(0, 0, 10, 10);
  canvas.MoveTo(0, 0);
  canvas.LineTo(10, 10);
  canvas.TextOut(0, 0, "x");
  EXPECT_EQ(surface.fills, 0);
  EXPECT_TRUE(surface.texts.empty());
  EXPECT_EQ(canvas.TextWidth("xy"), 12);
}

INSTANTIATE_TEST_SUITE_P(Ratios, WebCanvasTest, testing::Values(1.0, 2.0, 1.5),
                         [](const testing::TestParamInfo<double>& info) {
                           return info.param == 1.0 ? std::string("One") : info.param == 2.0 ? "Two" : "OneAndAHalf";
                         });

}  // namespace
}  // namespace fourier
