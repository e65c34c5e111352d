#include "fuzz/fuzz_targets.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dsp/fft.hpp"
#include "dsp/harmonics.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/checked_int.hpp"
#include "platform/errors.hpp"
#include "platform/random.hpp"
#include "plot/band_layout.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"
#include "support/recording_canvas.hpp"

namespace fourier::fuzz {
namespace {

// The documents are compared bit for bit (NaN != NaN, and -0 == 0 would hide a sign lost).
static_assert(std::is_trivially_copyable_v<TSampleArray> && sizeof(TSampleArray) == 512 * sizeof(double));

// Reads the input in order, little-endian. Once the bytes run out every read gives zeros, so
// any input, the empty one too, decodes to something.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint64_t Bits(int bytes) {
    uint64_t value = 0;
    for (int k = 0; k < bytes; ++k) value |= uint64_t{Byte()} << (8 * k);
    return value;
  }
  uint16_t U16() { return static_cast<uint16_t>(Bits(2)); }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4))); }
  double Double() { return std::bit_cast<double>(Bits(8)); }

  // A coordinate, size or position: a selector byte, then a 16-bit value when it is even (the
  // sizes a screen has, negative ones too) or any 32-bit value when it is odd.
  int32_t Coordinate() { return (Byte() & 1) != 0 ? I32() : static_cast<int16_t>(U16()); }

  // Up to `limit` doubles, bit for bit, from the whole 8-byte groups left.
  std::vector<double> Doubles(size_t limit) {
    std::vector<double> values;
    while (values.size() < limit && size_ - pos_ >= 8) values.push_back(Double());
    return values;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Elements 1..512 repeat the values given (zeros when there are none), so a short input still
// fills a whole signal.
void FillCyclic(TSampleArray& array, const std::vector<double>& values) {
  for (int32_t i = 1; i <= TSampleArray::kHigh; ++i) {
    array.Unchecked(i) = values.empty() ? 0.0 : values[static_cast<size_t>(i - 1) % values.size()];
  }
}

bool SameBits(const TSampleArray& a, const TSampleArray& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameDocument(const Document& a, const Document& b) {
  return a.Zeroed == b.Zeroed && SameBits(a.Signal, b.Signal) && SameBits(a.Spectrum, b.Spectrum);
}

uint64_t BitsOf(const TSampleArray& array, int32_t i) { return std::bit_cast<uint64_t>(array[i]); }

// A broken invariant: abort, which the fuzzer reports as a crash with this input.
[[noreturn]] void Broken(const char* target, const char* what) {
  std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
  std::abort();
}

// Every pass reseeds the noise from the clock; the input gives the clock instead, so that a
// reproducer repeats exactly.
uint64_t fixedSeed = 0;
uint64_t FixedClock() { return fixedSeed; }
struct FixedNoise {
  explicit FixedNoise(uint64_t seed) {
    fixedSeed = seed;
    SetRandomizeClock(FixedClock);
  }
  ~FixedNoise() { SetRandomizeClock(nullptr); }
  FixedNoise(const FixedNoise&) = delete;
  FixedNoise& operator=(const FixedNoise&) = delete;
};

void UseCharWidth(RecordingCanvas& canvas, int32_t pixelsPerChar) {
  canvas.SetTextWidthRule(
      [pixelsPerChar](std::string_view text) { return static_cast<int32_t>(pixelsPerChar * text.size()); });
}

// ---- transforms -------------------------------------------------------------------------

int32_t DirectionOf(ByteReader& in) {
  switch (in.Byte() % 4) {
    case 0: return +1;
    case 1: return -1;
    case 2: return 0;
    default: return in.I32();
  }
}

// ---- whole passes -----------------------------------------------------------------------

struct PassInput {
  int32_t width = 0;
  int32_t height = 0;
  int32_t clickX = 0;
  int32_t clickY = 0;
  GeneratorControls controls;
  Document document;          // the form's document when the pass starts
  bool beforeZeroed = false;  // the Zeroed of the document before the action
  uint64_t noiseSeed = 0;
};

PassInput DecodePass(ByteReader& in) {
  PassInput p;
  p.width = in.Coordinate();
  p.height = in.Coordinate();
  p.clickX = in.Coordinate();
  p.clickY = in.Coordinate();
  p.controls.Position = in.Coordinate();
  const uint8_t waves = in.Byte();  // any combination of the buttons, none too
  p.controls.Sine = (waves & 1) != 0;
  p.controls.Square = (waves & 2) != 0;
  p.controls.Impulses = (waves & 4) != 0;
  const uint8_t flags = in.Byte();
  p.document.Zeroed = (flags & 1) != 0;
  // "&Zeruj" and "Dodaj &szum" change Zeroed before their pass runs.
  p.beforeZeroed = (flags & 2) != 0 ? !p.document.Zeroed : p.document.Zeroed;
  const bool transformed = (flags & 4) != 0;  // Spectrum as a pass leaves it: the transform of Signal
  p.noiseSeed = in.Bits(2);
  const size_t signalValues = in.Byte();
  FillCyclic(p.document.Signal, in.Doubles(signalValues));
  const std::vector<double> spectrumValues = in.Doubles(TSampleArray::kHigh);
  FillCyclic(p.document.Spectrum, spectrumValues);
  if (transformed) {
    try {
      p.document.Spectrum = p.document.Signal;
      RealFFT(p.document.Spectrum, 128, +1);
    } catch (const EFourierError&) {
      FillCyclic(p.document.Spectrum, spectrumValues);
    }
  }
  return p;
}

bool KnownMode(PaintMode mode) {
  const int32_t value = static_cast<int32_t>(mode);
  return value >= static_cast<int32_t>(ModeRestart) && value <= static_cast<int32_t>(ModeRelayout);
}

// Of Spectrum a click changes only the clicked harmonic's two entries (Signal is rebuilt from
// it); a click that hits no bar, or any click while Zeroed, changes and draws nothing.
void CheckEdit(const char* target, const PassInput& p, const FormState& form, const RecordingCanvas& canvas) {
  int32_t bar = 0;
  if (!p.document.Zeroed) {
    try {
      bar = BarAt(LayOutBands(p.width, p.height).Chart(128), 128, p.clickX, p.clickY).value();
    } catch (const EFourierError&) {
      return;  // the pass measured the same chart, so this does not fail; if it did, no bar is known
    }
  }
  if (bar == 0) {
    if (!SameDocument(form, p.document)) Broken(target, "a click on no bar (or while Zeroed) changed the document");
    if (!canvas.Calls().empty()) Broken(target, "a click on no bar (or while Zeroed) drew");
    return;
  }
  if (form.Zeroed != p.document.Zeroed) Broken(target, "a click changed Zeroed");
  const int32_t re = 2 * (bar - 1) + 1;
  for (int32_t i = 1; i <= TSampleArray::kHigh; ++i) {
    if (i != re && i != re + 1 && BitsOf(form.Spectrum, i) != BitsOf(p.document.Spectrum, i)) {
      Broken(target, "a click changed a harmonic other than the clicked one");
    }
  }
}

// A pass that draws the chart from the signal leaves Spectrum as the transform of the final
// Signal, or as its copy while Zeroed.
void CheckSpectrumOfSignal(const char* target, const Document& document) {
  TSampleArray expected = document.Signal;
  if (!document.Zeroed) RealFFT(expected, 128, +1);  // it succeeded within the pass
  if (!SameBits(document.Spectrum, expected)) Broken(target, "Spectrum is not the transform of Signal");
}

void RunPass(const char* target, const PassInput& p, PaintMode mode) {
  FixedNoise noise(p.noiseSeed);
  FormState form;
  static_cast<Document&>(form) = p.document;
  form.Mode = mode;
  form.ClickX = p.clickX;
  form.ClickY = p.clickY;
  Document before = p.document;
  before.Zeroed = p.beforeZeroed;
  RecordingCanvas canvas;

  try {
    RunPaintPass(form, before, canvas, p.width, p.height, p.controls);
  } catch (const EFourierError&) {
    // All or nothing: a refused action leaves the document as the user had it.
    if (!SameDocument(static_cast<const Document&>(form), before)) {
      Broken(target, "a refused pass did not put the document back");
    }
    if (form.Mode != ModeIdle) Broken(target, "a refused pass left its request pending");
    return;
  }
  if (form.Mode != ModeIdle) Broken(target, "a pass left its request pending");

  if (!KnownMode(mode) || mode == ModeIdle) {
    if (!canvas.Calls().empty()) Broken(target, "an idle or unknown request drew");
  }
  if (!KnownMode(mode) || mode == ModeIdle || mode == ModeWaveform) {
    if (!SameDocument(form, p.document)) Broken(target, "a pass that touches no signal changed the document");
  }
  if (mode == ModeRestart || mode == ModeAdd || mode == ModeNoise || mode == ModeRelayout) {
    CheckSpectrumOfSignal(target, form);
  }
  if (mode == ModeEdit) CheckEdit(target, p, form, canvas);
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

void FuzzClickEdit(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  PassInput p = DecodePass(in);
  p.beforeZeroed = p.document.Zeroed;  // a click records its request and changes nothing else
  RunPass("click_edit", p, ModeEdit);
}

void FuzzPaintPass(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  // 0..6 the request codes, -4..-1 and 7..11 values no handler records.
  const auto mode = static_cast<PaintMode>(static_cast<int32_t>(in.Byte() % 16) - 4);
  RunPass("paint_pass", DecodePass(in), mode);
}

std::span<const FuzzTarget> AllFuzzTargets() {
  static constexpr std::array<FuzzTarget, 7> kTargets{{
      {"transforms", FuzzTransforms},
      {"plot_samples", FuzzPlotSamples},
      {"spectrum_chart", FuzzSpectrumChart},
      {"click_edit", FuzzClickEdit},
      {"paint_pass", FuzzPaintPass},
      {"lesson_file", FuzzLessonFile},
      {"csv_reader", FuzzCsvReader},
  }};
  return kTargets;
}

}  // namespace fourier::fuzz
