#include "plot/waveform_plot.hpp"

#include "platform/float_checks.hpp"
#include "platform/text.hpp"

namespace fourier {

void PlotSamples(Canvas& canvas, Int32 x1, Int32 y1, Int32 x2, Int32 y2, Int32 count, TSampleArray samples) {
  canvas.SetPenColor(TColor::clGray);
  canvas.Rectangle(x1, y1, x2, y2);

  const Int32 width = Abs(x2 - x1);
  const Int32 height = Abs(y2 - y1);
  const double step = StoreDouble(Divide(width.value(), (count + 1).value()));
  Int32 bottom = y1 >= y2 ? y1 : y2;
  const Int32 left = x1 >= x2 ? x2 : x1;

  // Time axis: tick k stands at sample 10k + 1; every fifth tick is long and numbered.
  const Int32 lastTick = count / 10;
  for (Int32 k = 0; k <= lastTick; k += 1) {
    const Int32 x = x1 + Round((k.value() + 0.1L) * 10 * step);
    Int32 tickLength = 3;
    if (k.value() % 5 == 0) {
      tickLength = 6;
      const std::string label = IntToText((Int32(10) * k).value());
      const Int32 halfWidth = canvas.TextWidth(label) / 2;
      canvas.TextOut(x - halfWidth, bottom + 1, label);
    }
    canvas.MoveTo(x, bottom);
    canvas.LineTo(x, bottom - tickLength);
  }
  canvas.TextOut(x2 - 50, bottom - 20, "czas [s]");

  canvas.SetPenColor(TColor::clRed);
  const auto [maximum, minimum] = ExtremesOf(samples, count);
  const double scale = StoreDouble(Divide(height.value() * 0.8L, static_cast<long double>(maximum) - minimum));

  // The baseline lies a tenth of the frame's height above its lower edge.
  bottom = bottom - Round(height.value() * 0.1L);
  for (Int32 i = 1; i <= count; i += 1) {
    const Int32 px = left + Round(i.value() * static_cast<long double>(step));
    const Int32 py = bottom - Round((static_cast<long double>(samples[i]) - minimum) * scale);
    if (i == 1) {
      canvas.MoveTo(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
}

}  // namespace fourier
