#include "session/pointing.hpp"

#include <exception>
#include <utility>

#include "plot/band_layout.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

constexpr int kSamples = 256;
constexpr int kBins = 128;

bool Holds(const PixelRect& band, int x, int y) {
  return x >= band.Left && x < band.Right && y >= band.Top && y < band.Bottom;
}

// The sample drawn nearest to column x of a band's curve; 0 outside the curve.
int SampleUnder(const PixelRect& band, int x) {
  // Only the horizontal map is asked for, and the time axis has it whatever the samples are.
  CurveScale curve{};
  curve.Left = band.Left;
  curve.Step = TimeAxisOf(band.Left, band.Top, band.Right, band.Bottom, kSamples).Step;
  return curve.SampleAt(x, kSamples).value();
}

}  // namespace

Pointed PointAt(BoxSize box, int x, int y) {
  try {
    const BandLayout layout = LayOutBands(box.Width, box.Height);
    for (const auto& [band, what] : {std::pair{layout.TopBand(), Pointed::Kind::Generator},
                                     std::pair{layout.MiddleBand(), Pointed::Kind::Signal}}) {
      if (!Holds(band, x, y)) continue;
      const int sample = SampleUnder(band, x);
      if (sample > 0) return {what, sample};
      return {};
    }
    const int h = HarmonicUnder(box, x, y);
    if (h > 0) return {Pointed::Kind::Harmonic, h};
  } catch (const std::exception&) {
    // A box too large for the layout's arithmetic points at nothing.
  }
  return {};
}

int HarmonicUnder(BoxSize box, int x, int y) {
  try {
    return HarmonicUnder(LayOutBands(box.Width, box.Height).Chart(kBins), x, y);
  } catch (const std::exception&) {
    return 0;
  }
}

int HarmonicUnder(const ChartGeometry& chart, int x, int y) {
  try {
    const int bar = BarAt(chart, kBins, x, y).value();
    return bar > 0 ? bar - 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::optional<PixelRect> HarmonicColumn(BoxSize box, int h) {
  try {
    const ChartGeometry g = LayOutBands(box.Width, box.Height).Chart(kBins);
    const Int32 left = BarLeftOf(g, h + 1);
    if (g.ChartBase <= g.ChartTop) return std::nullopt;
    return PixelRect{left, g.ChartTop, left + g.BarWidth, g.ChartBase + 1};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace fourier
