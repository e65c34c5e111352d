#include "plot/spectrum_chart.hpp"

#include <algorithm>
#include <array>

#include "platform/plot_texts.hpp"
#include "platform/text.hpp"
#include "plot/caption.hpp"

namespace fourier {

void DrawProvisionalBar(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 top) {
  const Int32 left = BarLeftOf(g, i);
  canvas.SetPenColor(TColor::clWhite);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(left, g.ChartBase, left + g.BarWidth, g.ChartTop + 1);
  canvas.SetPenColor(TColor::clRed);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(left, g.ChartBase, left + g.BarWidth, top < g.ChartTop ? g.ChartTop : top);
}

Int32 HalfLabelWidthOn(Canvas& canvas) { return canvas.TextWidth(kLabelWidthSample) / 2; }

namespace {

// The chart as every view draws it: the box, a bar per harmonic from span(i) = (base, top),
// the ticks and period labels, the caption; `inside` draws what a view adds in the box before
// the bars.
template <class Span, class Inside>
void DrawChart(Canvas& canvas, const SpectrumChart& chart, Span span, Inside inside) {
  const ChartGeometry& g = chart.Geometry;
  const ChartLabels& labels = chart.Labels;

  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clWhite);
  const PixelRect box = ChartBox(g);
  canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
  inside(box);

  canvas.SetPenColor(TColor::clOlive);
  const ChartLabel* label = labels.begin();
  for (Int32 i = 2; i <= chart.BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    const auto [base, top] = span(i);
    canvas.SetBrushColor(TColor::clYellow);
    canvas.Rectangle(left, base, left + g.BarWidth, top);
    canvas.SetBrushColor(TColor::clWhite);  // background of the label that may follow

    if (label != labels.end() && label->Bar == i) {
      canvas.MoveTo(label->TickX, g.ChartBase);
      canvas.LineTo(label->TickX, labels.TickBottom);
      canvas.TextOut(label->TextX, labels.TextTop, RealToText(label->Period, 4));
      ++label;
    }
  }

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(CaptionLeft(canvas, g.ChartRight, PlotText::PeriodAxis), g.ChartBase - 15,
                 TextOf(PlotText::PeriodAxis));
}

}  // namespace

void DrawBarColumn(Canvas& canvas, const SpectrumChart& chart, Int32 i, const TSampleArray& amplitudes) {
  const ChartGeometry& g = chart.Geometry;
  const Int32 left = BarLeftOf(g, i);
  const Int32 right = left + g.BarWidth;
  // The box's top and bottom edges, one pen wide, and its ground between them.
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clBlack);
  canvas.Rectangle(left, g.ChartTop, right, g.ChartTop + 1);
  canvas.Rectangle(left, g.ChartBase - 1, right, g.ChartBase);
  canvas.SetPenColor(TColor::clWhite);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.Rectangle(left, g.ChartTop + 1, right, g.ChartBase - 1);
  canvas.SetPenColor(TColor::clOlive);
  canvas.SetBrushColor(TColor::clYellow);
  canvas.Rectangle(left, g.ChartBase, right, g.ChartBase - chart.Scale.BarHeight(amplitudes[i]));
}

namespace {

// The logical pixels [left, right) x [top, bottom) in one colour.
void Fill(Canvas& canvas, Int32 left, Int32 top, Int32 right, Int32 bottom, TColor color) {
  if (left >= right || top >= bottom) return;
  canvas.SetPenColor(color);
  canvas.SetBrushColor(color);
  canvas.Rectangle(left, top, right, bottom);
}

}  // namespace

void DrawBarChange(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 was, Int32 now) {
  const Int32 base = g.ChartBase;
  const Int32 lower = std::min(was, now);
  // A bar's top row is its outline; the rows under it are the same for both heights, but for
  // the baseline's row, the box's black edge under a bar 0 high.
  DrawBarRows(canvas, g, i, now, base - std::max(was, now), lower >= Int32(1) ? base - lower + Int32(1) : base);
}

void DrawBarRows(Canvas& canvas, const ChartGeometry& g, Int32 i, Int32 now, Int32 from, Int32 to) {
  const Int32 left = BarLeftOf(g, i);
  const Int32 right = left + g.BarWidth;
  const Int32 base = g.ChartBase;
  const auto rows = [&](Int32 top, Int32 bottom, Int32 x1, Int32 x2, TColor color) {
    Fill(canvas, x1, std::max(top, from), x2, std::min(bottom, to), color);
  };
  if (now < Int32(1)) {
    // The box's ground and its bottom edge.
    rows(g.ChartTop + 1, base - 1, left, right, TColor::clWhite);
    rows(base - 1, base, left, right, TColor::clBlack);
    return;
  }
  // The ground above the bar, then the bar: an olive outline one pixel wide around yellow, as
  // Rectangle draws it; each pixel written once.
  const Int32 top = base - now;
  rows(g.ChartTop + 1, top, left, right, TColor::clWhite);
  rows(top, top + 1, left, right, TColor::clOlive);
  rows(top + 1, base - 1, left, left + 1, TColor::clOlive);
  rows(top + 1, base - 1, left + 1, right - 1, TColor::clYellow);
  rows(top + 1, base - 1, right - 1, right, TColor::clOlive);
  rows(base - 1, base, left, right, TColor::clOlive);
}

CaptionArea PeriodCaption(Canvas& canvas, const ChartGeometry& g) {
  const Int32 left = CaptionLeft(canvas, g.ChartRight, PlotText::PeriodAxis);
  constexpr int kOverhang = 3;  // a glyph may reach a pixel or two past its cell
  // The caption stands 15 pixels above the baseline, its cell one line of 8 points high.
  return {left - kOverhang, left + canvas.TextWidth(TextOf(PlotText::PeriodAxis)) + kOverhang,
          g.ChartBase - 15 - kOverhang, g.ChartBase};
}

bool DrawCaptionArea(Canvas& canvas, const SpectrumChart& chart, const TSampleArray& amplitudes,
                     const CaptionArea& area) {
  const ChartGeometry& g = chart.Geometry;
  // On a narrow chart the box's edges lie within the caption's reach.
  if (area.Left < BarLeftOf(g, 2) || area.Right > g.ChartRight + g.BarWidth - Int32(1)) return false;
  const Int32 tallest = g.ChartBase - g.ChartTop - Int32(1);
  std::array<Int32, 129> heights{};
  for (Int32 i = 2; i <= chart.BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    if (!area.Meets(left, left + g.BarWidth, area.Top, area.Bottom)) continue;
    const int64_t height = chart.Scale.BarHeight(amplitudes[i]).value;
    if (height < 0 || height > tallest.value() || i.value() >= 129) return false;
    heights[static_cast<std::size_t>(i.value())] = Int32(height);
  }
  for (Int32 i = 2; i <= chart.BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    if (area.Meets(left, left + g.BarWidth, area.Top, area.Bottom)) {
      DrawBarRows(canvas, g, i, heights[static_cast<std::size_t>(i.value())], area.Top, area.Bottom);
    }
  }
  // Right of the last bar, the box's ground and bottom edge.
  const Int32 right = std::max(area.Left, g.ChartRight);
  Fill(canvas, right, std::max(area.Top, g.ChartTop + 1), area.Right, g.ChartBase - 1, TColor::clWhite);
  Fill(canvas, right, g.ChartBase - 1, area.Right, g.ChartBase, TColor::clBlack);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(CaptionLeft(canvas, g.ChartRight, PlotText::PeriodAxis), g.ChartBase - 15,
                 TextOf(PlotText::PeriodAxis));
  return true;
}

namespace {

// The view's name in the box's top left corner, on a transparent ground.
void ViewCaption(Canvas& canvas, const PixelRect& box, std::string_view caption) {
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(box.Left + 4, box.Top + 2, caption);
}

struct Span {
  Int32 base;
  Int32 top;
};

}  // namespace

void DrawSpectrum(Canvas& canvas, const SpectrumChart& chart, const TSampleArray& amplitudes) {
  const ChartGeometry& g = chart.Geometry;
  DrawChart(
      canvas, chart,
      [&](Int32 i) {
        return Span{g.ChartBase, g.ChartBase - chart.Scale.BarHeight(amplitudes[i])};
      },
      [](const PixelRect&) {});
}

void DrawPhaseChart(Canvas& canvas, const SpectrumChart& chart, const PhaseScale& scale, const TSampleArray& degrees,
                    const TSampleArray& amplitudes) {
  const double least = chart.Scale.PeakAmplitude * kLeastPhasedAmplitude;
  DrawChart(
      canvas, chart,
      [&](Int32 i) {
        if (!(amplitudes[i] > least)) return Span{scale.Middle, scale.Middle};  // noise has no phase to show
        return Span{scale.Middle, scale.Middle - scale.Offset(degrees[i])};
      },
      [&](const PixelRect& box) {
        canvas.SetPenColor(TColor::clGray);  // the line of phase 0
        canvas.MoveTo(box.Left + 1, scale.Middle);
        canvas.LineTo(box.Right - 1, scale.Middle);
        ViewCaption(canvas, box, TextOf(PlotText::PhaseCaption));
      });
}

void DrawDecibelChart(Canvas& canvas, const SpectrumChart& chart, const DecibelScale& scale,
                      const TSampleArray& amplitudes) {
  const ChartGeometry& g = chart.Geometry;
  DrawChart(
      canvas, chart,
      [&](Int32 i) {
        return Span{g.ChartBase, g.ChartBase - scale.BarHeight(amplitudes[i])};
      },
      [&](const PixelRect& box) { ViewCaption(canvas, box, TextOf(PlotText::LevelCaption)); });
}

}  // namespace fourier
