// An edit that leaves the chart's scale as it was (a bar set below the tallest, a key's dB
// step), an undo, a redo or a typed term draws the middle band and only the columns of the
// bars it changed. The oracle is a
// whole redraw of the document on a fresh picture: after every action the picture is that,
// bit for bit, and every pixel the action changed lies in the part the window shows again.
// At ratio 1, a fractional and a double screen, normalising on and off.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <string>

#include "app/drag_oracle.hpp"
#include "app/picture_view.hpp"
#include "app/window_support.hpp"
#include "pass/paint_cycle.hpp"
#include "plot/band_layout.hpp"

namespace fourier {
namespace {

using testing_support::OnHarmonic;
using testing_support::PictureSession;
using testing_support::Size;

struct Case {
  Size size;
  qreal ratio;
  bool normalize;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return testing_support::SizeName(c.size) + "At" + std::to_string(static_cast<int>(c.ratio * 100)) +
         (c.normalize ? "Normalised" : "KeptScale");
}

class PartialRedrawTest : public testing::TestWithParam<Case> {
 protected:
  PartialRedrawTest() : s(GetParam().size.width, GetParam().size.height, GetParam().ratio) {
    s.session.SetNormalize(GetParam().normalize);
    s.session.Dodaj();  // the sine of period 67 stands out as the tallest bars
  }

  // The document drawn whole on a fresh picture, as a redraw after an undo draws it.
  QImage Fresh() const {
    QImage fresh(s.view.picture.size(), QImage::Format_RGB32);
    fresh.fill(qRgb(240, 240, 240));
    fresh.setDevicePixelRatio(GetParam().ratio);
    QtCanvas canvas;
    canvas.Begin(&fresh);
    RedrawDocument(s.session.State(), canvas, GetParam().size.width, GetParam().size.height, s.session.Generator(),
                   s.session.View());
    canvas.End();
    return fresh;
  }

  // Runs the action and checks the picture against the fresh one and the pixels it changed
  // against the part shown again; returns that part's area over its bounding rectangle's.
  double Check(const char* what, const std::function<void()>& act) {
    SCOPED_TRACE(what);
    const QImage before = s.view.picture.copy();
    act();
    const QImage& now = s.view.picture;
    EXPECT_TRUE(now == Fresh()) << "not what a whole redraw draws";
    const QRegion shown = s.view.lastRegion;
    int outside = 0;
    for (int y = 0; y < now.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      for (int x = 0; x < now.width(); ++x) {
        if (a[x] != b[x] && !shown.contains(QPoint(x, y))) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the part shown again";
    double area = 0;
    for (const QRect& r : shown) area += static_cast<double>(r.width()) * r.height();
    const QRect around = shown.boundingRect();
    return area / (static_cast<double>(around.width()) * around.height());
  }

  std::pair<int, int> On(int h, double fraction) const { return OnHarmonic(GetParam().size, h, fraction); }

  void Press(std::pair<int, int> at) {
    s.session.PunktU(at.first, at.second);
    s.session.Pusc();
  }

  PictureSession s;
};

TEST_P(PartialRedrawTest, AnEditThatKeepsTheScaleDrawsItsColumnAndTheMiddleBand) {
  // Harmonic 10 set low: the tallest bar stays, and the band and one column are shown again,
  // far less than the rectangle from the band down to the chart's foot.
  EXPECT_LT(Check("a low bar", [&] { Press(On(10, 0.05)); }), 0.75);
  Check("the same bar at its own height", [&] { Press(On(10, 0.05)); });
  Check("the provisional bar past the box's top, taller than all", [&] { Press(On(20, 3.0)); });
  Check("the tallest bar lowered: a new scale", [&] { Press(On(20, 0.02)); });
  // Under the "okres [s]" caption, which blends into the bars: its area drawn anew, or on a
  // chart of narrow bars the whole chart.
  Check("under the chart's caption", [&] { Press(On(126, 0.1)); });
  Check("under the caption, below its top", [&] { Press(On(125, 0.005)); });
  Check("the first harmonic", [&] { Press(On(1, 0.01)); });
  Check("a key's step up", [&] {
    s.session.SetChartFocus(true);
    s.session.KlawiszWykresu(ChartKey::Home);
    s.session.KlawiszWykresu(ChartKey::Right);
    s.session.KlawiszWykresu(ChartKey::Up);
  });
  Check("a harmonic removed by key", [&] { s.session.KlawiszWykresu(ChartKey::Delete); });
  // Undo and redo put a document back in place: the middle band and the bar they change.
  EXPECT_LT(Check("an undo", [&] { s.session.Undo(); }), 0.75);
  Check("a redo", [&] { s.session.Redo(); });
  for (int n = 0; n < 5; ++n) Check("undone back past the new scale", [&] { s.session.Undo(); });
  // A move across the chart: every bar it crosses drawn in the rows it changes, over the chart
  // as the press before it left it.
  const auto from = On(1, 0.05);
  const auto to = On(127, 0.12);
  s.session.PunktU(from.first, from.second);
  Check("a move across the chart", [&] { s.session.Przeciagnij(to.first, to.second); });
  s.session.Pusc();
  Check("the move undone", [&] { s.session.Undo(); });
  Check("a typed harmonic", [&] { s.session.SetHarmonicExactly(30, 0.01, 45); });
  Check("the first terms kept", [&] { s.session.KeepFirstTerms(3); });
  // The other views draw the whole chart, over the top band kept.
  for (const ChartView view : {ChartView::Phase, ChartView::Decibel}) {
    s.session.SetView(view);
    Check("an edit in another view", [&] { Press(On(4, 0.3)); });
    Check("its undo", [&] { s.session.Undo(); });
  }
}

INSTANTIATE_TEST_SUITE_P(SizesRatiosAndScales, PartialRedrawTest,
                         testing::Values(Case{{513, 480}, 1, true}, Case{{513, 480}, 1, false},
                                         Case{{513, 480}, 1.5, true}, Case{{1000, 700}, 2, false},
                                         Case{{1920, 1080}, 1, true}),
                         CaseName);

// At a fractional scale the box's last device column and row hold less than a box pixel, which
// no pass draws: a new picture shows the window's ground there, not whatever memory it got.
class PictureStripTest : public testing_support::WindowTest {};

TEST_F(PictureStripTest, AFractionalScaleLeavesTheWindowsGroundAtTheEdges) {
  window->SetZoom(1.5);
  // An odd box width, so that 1.5 times it ends half a device pixel into the last column.
  for (int n = 0; n < 3 && window->Ramka->Box().width() % 2 == 0; ++n) {
    window->resize(window->width() + 1, window->height());
    Settle();
  }
  ASSERT_EQ(window->Ramka->Box().width() % 2, 1);
  Settle();
  const QImage& picture = window->Ramka->Shown();
  ASSERT_GT(picture.width(), static_cast<int>(window->Ramka->Box().width() * 1.5));
  const QRgb ground = window->Ramka->palette().color(QPalette::Window).rgb();
  for (int y = 0; y < picture.height(); ++y) {
    ASSERT_EQ(picture.pixel(picture.width() - 1, y), ground) << "row " << y;
  }
}

}  // namespace
}  // namespace fourier
