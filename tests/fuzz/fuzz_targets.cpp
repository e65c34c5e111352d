// The bodies of the targets of the lower layers (the transforms, the plots and the chart from
// its pieces) and the table of every target.

#include "fuzz/fuzz_targets.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "fuzz/byte_reader.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "platform/checked_int.hpp"
#include "platform/errors.hpp"
#include "plot/band_layout.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"
#include "support/recording_canvas.hpp"

namespace fourier::fuzz {
namespace {

// ---- transforms -------------------------------------------------------------------------

int32_t DirectionOf(ByteReader& in) {
  switch (in.Byte() % 4) {
    case 0: return +1;
    case 1: return -1;
    case 2: return 0;
    default: return in.I32();
  }
}

}  // namespace

void FuzzTransforms(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const bool real = (in.Byte() & 1) != 0;
  const uint8_t countSelector = in.Byte();
  // Half the selectors give a power of two 1..256, the counts the program uses.
  const int32_t count = countSelector < 128 ? 1 << (countSelector % 9) : in.U16() % 1025;
  const int32_t direction = DirectionOf(in);
  // On the heap, so that AddressSanitizer catches a write just past element 512.
  auto array = std::make_unique<TSampleArray>();
  FillCyclic(*array, in.Doubles(TSampleArray::kHigh));
  const auto given = std::make_unique<TSampleArray>(*array);

  const bool powerOfTwo = count >= 1 && count <= 256 && (count & (count - 1)) == 0;
  // Past 256 points a transform needs elements beyond 512, so the index check must stop it
  // (a zero or huge direction may fail first, on its angle).
  const bool needsRangeError = count > 256 && (real || direction == 1 || direction == -1);
  bool rangeError = false;
  try {
    if (real) {
      RealFFT(*array, count, direction);
    } else {
      ComplexFFT(*array, count, direction);
    }
  } catch (const ERangeError&) {
    rangeError = true;
  } catch (const EFourierError&) {
  }
  if (needsRangeError && !rangeError) Broken("transforms", "a count above 256 did not raise ERangeError");
  if (powerOfTwo && rangeError) Broken("transforms", "a power of two up to 256 raised ERangeError");
  if (powerOfTwo) {
    for (int32_t i = 2 * count + 1; i <= TSampleArray::kHigh; ++i) {
      if (BitsOf(*array, i) != BitsOf(*given, i)) Broken("transforms", "an element above 2n was touched");
    }
  }
}

void FuzzPlotSamples(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const int32_t x1 = in.Coordinate();
  const int32_t y1 = in.Coordinate();
  const int32_t x2 = in.Coordinate();
  const int32_t y2 = in.Coordinate();
  const int32_t count = in.U16() % 606 - 5;
  RecordingCanvas canvas;
  UseCharWidth(canvas, in.Byte() % 32);
  TSampleArray samples;
  FillCyclic(samples, in.Doubles(TSampleArray::kHigh));

  try {
    PlotSamples(canvas, x1, y1, x2, y2, count, samples);
  } catch (const EFourierError&) {
    return;
  }
  if (count > 512) Broken("plot_samples", "more than 512 samples were plotted");

  // The curve: one MoveTo and count - 1 LineTo in red, every point across the frame's width
  // and within 10 % to 90 % of its height (a pixel more for the two roundings).
  const int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int64_t height = std::abs(int64_t{y2} - y1);
  const int64_t baseline = std::max(y1, y2) - Round(0.1L * height).value;
  const int64_t highest = baseline - Round(0.8L * height).value - 1;
  int32_t moves = 0, lines = 0;
  for (const CanvasCall& call : canvas.Calls()) {
    if (call.pen != TColor::clRed || (call.op != CanvasOp::MoveTo && call.op != CanvasOp::LineTo)) continue;
    (call.op == CanvasOp::MoveTo ? moves : lines) += 1;
    if (call.x1 < left || call.x1 > right || call.y1 < highest || call.y1 > baseline) {
      Broken("plot_samples", "a point of the curve lies outside 10 % to 90 % of the frame");
    }
  }
  if (moves != (count >= 1 ? 1 : 0) || lines != std::max(count - 1, 0)) {
    Broken("plot_samples", "the curve does not join count points");
  }
}

void FuzzSpectrumChart(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const int32_t width = in.Coordinate();
  const int32_t height = in.Coordinate();
  const int32_t binCount = in.Byte() < 192 ? 128 : in.U16() % 606 - 5;
  const int32_t sampleCount = in.Byte() < 192 ? 256 : in.Coordinate();
  const uint8_t flags = in.Byte();
  const bool flat = (flags & 1) != 0;
  const bool rawAmplitudes = (flags & 2) != 0;  // else the bar amplitudes of a spectrum
  const bool rawPeak = (flags & 4) != 0;        // else the largest amplitude
  RecordingCanvas canvas;
  UseCharWidth(canvas, in.Byte());
  const double givenPeak = rawPeak ? in.Double() : 0.0;
  TSampleArray values;
  FillCyclic(values, in.Doubles(TSampleArray::kHigh));

  SpectrumChart chart;
  int32_t areaHeight = 0;
  try {
    TSampleArray amplitudes;
    if (rawAmplitudes) {
      amplitudes = values;
    } else {
      BarAmplitudes(values, binCount, amplitudes);
    }
    const BandLayout layout = LayOutBands(width, height);
    areaHeight = layout.AreaHeight.value();
    chart.BinCount = binCount;
    chart.Geometry = layout.Chart(binCount);
    chart.Scale = ScaleChart(rawPeak ? givenPeak : PeakAmplitudeOf(amplitudes, binCount), layout.AreaHeight, flat);
    chart.Labels = PlaceChartLabels(chart.Geometry, binCount, sampleCount, HalfLabelWidthOn(canvas));
    DrawSpectrum(canvas, chart, amplitudes);
  } catch (const EFourierError&) {
    return;
  }

  // One yellow bar per harmonic; scaled to their peak, every bar stays inside the box (the
  // tallest is 35 % of the area's height, the box 40 % and 5 px).
  const ChartGeometry& g = chart.Geometry;
  const bool scaledToPeak = !rawAmplitudes && !rawPeak && areaHeight >= 0;
  int32_t bars = 0;
  for (const CanvasCall& call : canvas.CallsOf(CanvasOp::Rectangle)) {
    if (call.brush != TColor::clYellow) continue;
    bars += 1;
    if (scaledToPeak &&
        (call.y1 != g.ChartBase.value() || call.y2 > g.ChartBase.value() || call.y2 < g.ChartTop.value())) {
      Broken("spectrum_chart", "a bar scaled to the peak leaves the chart's box");
    }
  }
  if (bars != std::max(binCount - 1, 0)) Broken("spectrum_chart", "the chart does not have one bar per harmonic");
}

std::span<const FuzzTarget> AllFuzzTargets() {
  static constexpr std::array kTargets{
      FuzzTarget{"transforms", FuzzTransforms},   FuzzTarget{"plot_samples", FuzzPlotSamples},
      FuzzTarget{"spectrum_chart", FuzzSpectrumChart}, FuzzTarget{"click_edit", FuzzClickEdit},
      FuzzTarget{"paint_pass", FuzzPaintPass},    FuzzTarget{"chart_keys", FuzzChartKeys},
      FuzzTarget{"drag_path", FuzzDragPath},      FuzzTarget{"csv_table", FuzzCsvTable},
      FuzzTarget{"tone", FuzzTone},                FuzzTarget{"lesson_file", FuzzLessonFile},
      FuzzTarget{"csv_reader", FuzzCsvReader},    FuzzTarget{"session", FuzzSession},
      FuzzTarget{"guided_lesson", FuzzGuidedLesson},
  };
  return kTargets;
}

}  // namespace fourier::fuzz
