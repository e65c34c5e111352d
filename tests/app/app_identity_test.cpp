// The window icon is the SVG built into the program, drawn by Qt's SVG icon engine: without the
// resource linked in, or without the engine installed, the window shows Qt's generic icon.

#include "app/app_identity.hpp"

#include <gtest/gtest.h>

#include <QImage>

namespace fourier {
namespace {

TEST(ApplicationIcon, DrawsTheRoundedSquareWithItsBarsAtSixteenPixels) {
  const QImage image = ApplicationIcon().pixmap(QSize(16, 16), 1.0).toImage();
  ASSERT_EQ(image.size(), QSize(16, 16));
  // The square spans 4..60 of 64 units, 1..15 px, with rounded corners: the icon's corners are
  // clear and its middle opaque.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
  EXPECT_EQ(qAlpha(image.pixel(8, 8)), 255);
  // The tallest bar covers x 12..20 and y 32..52 units: pixels 3..4 across, 8..12 down, in the
  // bars' blue, on whole pixels so it stays sharp at this size.
  EXPECT_EQ(image.pixel(3, 10), qRgb(0x5c, 0xc8, 0xf2));
  EXPECT_EQ(image.pixel(4, 12), qRgb(0x5c, 0xc8, 0xf2));
}

}  // namespace
}  // namespace fourier
