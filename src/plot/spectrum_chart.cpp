#include "plot/spectrum_chart.hpp"

#include "platform/text.hpp"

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

void DrawSpectrum(Canvas& canvas, const SpectrumChart& chart, const TSampleArray& amplitudes) {
  const ChartGeometry& g = chart.Geometry;
  const ChartLabels& labels = chart.Labels;

  canvas.SetPenColor(TColor::clBlack);
  canvas.SetBrushColor(TColor::clWhite);
  const PixelRect box = ChartBox(g);
  canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);

  canvas.SetPenColor(TColor::clOlive);
  const ChartLabel* label = labels.begin();
  for (Int32 i = 2; i <= chart.BinCount; i += 1) {
    const Int32 left = BarLeftOf(g, i);
    canvas.SetBrushColor(TColor::clYellow);
    canvas.Rectangle(left, g.ChartBase, left + g.BarWidth, g.ChartBase - chart.Scale.BarHeight(amplitudes[i]));
    canvas.SetBrushColor(TColor::clWhite);  // background of the label that may follow

    if (label != labels.end() && label->Bar == i) {
      canvas.MoveTo(label->TickX, g.ChartBase);
      canvas.LineTo(label->TickX, labels.TickBottom);
      canvas.TextOut(label->TextX, labels.TextTop, RealToText(label->Period, 4));
      ++label;
    }
  }

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.TextOut(g.ChartRight - 50, g.ChartBase - 15, "okres [s]");
}

}  // namespace fourier
