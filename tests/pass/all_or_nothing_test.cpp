// A refused action changes nothing the user had: whichever step fails, the document is as it
// was before the action, the paint box is redrawn from it, the one failure propagates, and the
// next action gives what it gives without the fault.
// On a 513 x 480 paint box: bars 3 px wide from x = 64 + 3i, baseline 445, tallest bar 147 px.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "dsp/fft.hpp"
#include "pass/paint_cycle.hpp"
#include "platform/random.hpp"
#include "state/state_printers.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {
namespace {

const GeneratorControls kSquare{60, false, true, false};

// A signal no refill or noise can give (every sample above 3) and its transform, with one
// harmonic edited as a click leaves it, so that a redraw which transformed the signal again
// would change the spectrum.
Document StartingDocument() {
  Document d;
  for (int i = 1; i <= 256; ++i) d.Signal[i] = 10 + 0.01 * i + std::cos(M_PI * 4 * (i - 1) / 128);
  d.Spectrum = d.Signal;
  RealFFT(d.Spectrum, 128, +1);
  d.Spectrum[9] = 4 * d.Spectrum[9];  // harmonic 4, now the peak by far
  return d;
}

// A recording canvas whose n-th drawing call fails, as a fault part-way through a pass would;
// the calls after it succeed.
class FaultyCanvas : public RecordingCanvas {
 public:
  explicit FaultyCanvas(int failAt) : failAt_(failAt) {}

  void Rectangle(Int32 x1, Int32 y1, Int32 x2, Int32 y2) override {
    Count();
    RecordingCanvas::Rectangle(x1, y1, x2, y2);
  }
  void MoveTo(Int32 x, Int32 y) override {
    Count();
    RecordingCanvas::MoveTo(x, y);
  }
  void LineTo(Int32 x, Int32 y) override {
    Count();
    RecordingCanvas::LineTo(x, y);
  }
  void TextOut(Int32 x, Int32 y, std::string_view text) override {
    Count();
    RecordingCanvas::TextOut(x, y, text);
  }

  // The calls recorded after the failing one.
  std::vector<CanvasCall> AfterTheFault() const {
    return {Calls().begin() + static_cast<std::ptrdiff_t>(failedAfter_), Calls().end()};
  }

 private:
  void Count() {
    if (++count_ == failAt_) {
      failedAfter_ = Calls().size();
      throw ERangeError();
    }
  }

  int failAt_;
  int count_ = 0;
  std::size_t failedAfter_ = 0;
};

// An action as its handler records it: the request, and the Zeroed the handler set.
struct ActionCase {
  const char* name;
  PaintMode mode;
  bool zeroedBefore;    // the document's Zeroed before the action
  bool zeroedRecorded;  // what the handler set before the pass ("&Zeruj" sets it, "Dodaj &szum" clears it)
  friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
};

class FaultInjectionTest : public testing::TestWithParam<ActionCase> {
 protected:
  FaultInjectionTest() {
    before = StartingDocument();
    before.Zeroed = GetParam().zeroedBefore;
  }

  FormState Recorded() const {
    FormState form;
    static_cast<Document&>(form) = before;
    form.Zeroed = GetParam().zeroedRecorded;
    form.Mode = GetParam().mode;
    form.ClickX = 64 + 3 * 5;  // bar 5, harmonic 4, inside the chart
    form.ClickY = 300;
    return form;
  }

  Document before;
};

TEST_P(FaultInjectionTest, AFaultAtAnyDrawingCallLeavesTheDocumentAndRedrawsIt) {
  FormState whole = Recorded();
  RecordingCanvas counting;
  RunPaintPass(whole, before, counting, 513, 480, kSquare);
  const int calls = static_cast<int>(counting.Calls().size());
  ASSERT_GT(calls, 0);
  ASSERT_NE(static_cast<const Document&>(whole), before) << "the action must change the document";

  RecordingCanvas fresh;
  RedrawDocument(before, fresh, 513, 480, kSquare);

  // The next action, "Dodaj &szum" with the noise seeded alike, as it goes without a fault.
  SetRandomizeClock([] { return uint64_t{42}; });
  FormState unfaulted;
  static_cast<Document&>(unfaulted) = before;
  unfaulted.Mode = ModeNoise;
  RecordingCanvas unfaultedNext;
  RunPaintPass(unfaulted, before, unfaultedNext, 513, 480, kSquare);

  for (int k = 1; k <= calls; ++k) {
    FormState form = Recorded();
    FaultyCanvas canvas(k);
    int failures = 0;
    try {
      RunPaintPass(form, before, canvas, 513, 480, kSquare);
    } catch (const ERangeError&) {
      ++failures;
    }
    ASSERT_EQ(failures, 1) << "fault at call " << k;
    ASSERT_EQ(static_cast<const Document&>(form), before) << "fault at call " << k;
    ASSERT_EQ(form.Mode, ModeIdle);
    ASSERT_EQ(canvas.AfterTheFault(), fresh.Calls()) << "fault at call " << k;

    form.Mode = ModeNoise;
    RecordingCanvas next;
    ASSERT_NO_THROW(RunPaintPass(form, form, next, 513, 480, kSquare)) << "after a fault at call " << k;
    ASSERT_EQ(static_cast<const Document&>(form), static_cast<const Document&>(unfaulted)) << "fault at call " << k;
    ASSERT_EQ(next.Calls(), unfaultedNext.Calls()) << "fault at call " << k;
  }
  SetRandomizeClock(nullptr);
}

// Waveform and relayout are left out: they change no document, so there is nothing to keep.
INSTANTIATE_TEST_SUITE_P(
    EveryAction, FaultInjectionTest,
    testing::Values(ActionCase{"Restart", ModeRestart, false, false}, ActionCase{"Zeruj", ModeRestart, false, true},
                    ActionCase{"NoiseAfterZeruj", ModeNoise, true, false}, ActionCase{"Noise", ModeNoise, false, false},
                    ActionCase{"Add", ModeAdd, false, false}, ActionCase{"AddAfterZeruj", ModeAdd, true, true},
                    ActionCase{"Edit", ModeEdit, false, false}),
    [](const auto& info) { return info.param.name; });

TEST(RedrawDocument, DrawsEveryBandFromTheDocumentAsItIsAndChangesNothing) {
  // An edited spectrum is not the transform of the signal: the chart must show it as it is.
  Document d = StartingDocument();
  const Document kept = d;
  RecordingCanvas canvas;
  RedrawDocument(d, canvas, 513, 480, kSquare);
  EXPECT_EQ(d, kept);

  std::vector<std::array<int32_t, 4>> frames;
  std::vector<CanvasCall> bars;
  for (const CanvasCall& call : canvas.CallsOf(CanvasOp::Rectangle)) {
    if (call.brush == TColor::clYellow) {
      bars.push_back(call);
    } else {
      frames.push_back({call.x1, call.y1, call.x2, call.y2});
    }
  }
  // Clear, top band, middle band, chart box.
  EXPECT_EQ(frames, (std::vector<std::array<int32_t, 4>>{
                        {0, 0, 513, 480}, {10, 10, 503, 84}, {10, 104, 503, 252}, {67, 272, 454, 445}}));
  ASSERT_EQ(bars.size(), 127u);
  EXPECT_EQ(bars[5 - 2].y2, 445 - 147);  // the edited harmonic is the tallest
  // Harmonic 1 against it, as the edited spectrum has them (the signal's own transform would
  // make it about four times as tall).
  const double ratio = std::hypot(d.Spectrum[3], d.Spectrum[4]) / std::hypot(d.Spectrum[9], d.Spectrum[10]);
  EXPECT_NEAR(445 - bars[2 - 2].y2, 147 * ratio, 1.0);
}

// Edits whose result would not be finite everywhere are refused as a whole.
struct RefusalCase {
  const char* name;
  std::function<void(Document&)> make;  // the document the click finds
  int bar, y;                           // the click
  const char* message;                  // what the refusal says
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedEditTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedEditTest, ChangesNothingAndTheChartStaysUsable) {
  FormState form;
  GetParam().make(form);
  const Document before = form;
  form.Mode = ModeEdit;
  form.ClickX = 64 + 3 * GetParam().bar;
  form.ClickY = GetParam().y;
  RecordingCanvas canvas;
  try {
    RunPaintPass(form, before, canvas, 513, 480, kSquare);
    FAIL() << "the edit was accepted";
  } catch (const EFourierError& failure) {
    EXPECT_STREQ(failure.what(), GetParam().message);
  }
  EXPECT_EQ(static_cast<const Document&>(form), before);
  for (int i = 1; i <= 256; ++i) ASSERT_TRUE(std::isfinite(form.Signal[i])) << i;

  // The next press works: on the baseline it removes the harmonic.
  form.Mode = ModeEdit;
  form.ClickY = 445;
  ASSERT_NO_THROW(RunPaintPass(form, form, canvas, 513, 480, kSquare));
  const int h = GetParam().bar - 1;
  EXPECT_EQ(form.Spectrum[2 * h + 1], 0.0);
  EXPECT_EQ(form.Spectrum[2 * h + 2], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusedEditTest,
                         testing::Values(
                             // Each part of the pair fits a double, but the inverse transform adds two harmonics of
                             // 1e308: a click at the top of bar 2 keeps the pair and overflows the rebuilt signal.
                             RefusalCase{"InverseTransformOverflows",
                                         [](Document& d) {
                                           d.Spectrum[3] = 1e308;
                                           d.Spectrum[5] = 1e308;
                                         },
                                         2, 445 - 147, kOverflowText},
                             // Three times taller: the real part still fits, the imaginary one does not.
                             RefusalCase{"PairOverflows",
                                         [](Document& d) {
                                           d.Spectrum[3] = 1e300;
                                           d.Spectrum[4] = 1e308;
                                         },
                                         2, 1, kOverflowText},
                             // The only harmonic, one pixel above the baseline: 1/147 of 2e-306 is below the
                             // smallest normal double, and the chart's scale, 147 px over it, does not fit. The
                             // harmonic was made smaller, and the refusal says so.
                             RefusalCase{"ShrinkingToASubnormalPeak", [](Document& d) { d.Spectrum[3] = 2e-306; }, 2,
                                         444, kHarmonicTooSmallText}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fourier
