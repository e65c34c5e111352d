// A move of a drag is drawn once, however many columns it crosses, and leaves bit for bit the
// document and the picture that its clicks one by one leave, a refused click in the middle
// included: at 1, 2, 8, 33 and 126 columns (126 is the whole chart), at the default size and
// at 4K, in every view, normalising on and off. The clicks one by one are the oracle: each a
// press and release of its own, every one drawn by its own pass, as before the move was
// drawn once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drag_oracle.hpp"
#include "app/picture_view.hpp"
#include "dsp/exact_spectrum.hpp"
#include "dsp/fft.hpp"
#include "dsp/signal_range.hpp"
#include "platform/errors.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"

namespace fourier {
namespace {

using testing_support::ClickOneByOne;
using testing_support::ExpectSameDocument;
using testing_support::OnHarmonic;
using testing_support::PictureSession;
using testing_support::Size;
using testing_support::SizeName;
using testing_support::ViewName;

struct Case {
  Size size;
  ChartView view;
  bool normalize;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return SizeName(info.param.size) + ViewName(info.param.view) + (info.param.normalize ? "Normalised" : "KeptScale");
}

class DragDrawnOnceTest : public testing::TestWithParam<Case> {};

TEST_P(DragDrawnOnceTest, AMoveIsOnePassAndLeavesWhatItsClicksLeave) {
  const Case& c = GetParam();
  for (const int columns : {1, 2, 8, 33, 126}) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    // From harmonic 1 low to harmonic 1 + columns higher up: a slope across the bars, which
    // sets each column's bar (or phase, or level) to a height of its own.
    const auto from = OnHarmonic(c.size, 1, 0.1);
    const auto to = OnHarmonic(c.size, 1 + columns, 0.3);
    PictureSession dragged(c.size.width, c.size.height);
    PictureSession clicked(c.size.width, c.size.height);
    for (PictureSession* s : {&dragged, &clicked}) {
      s->session.SetView(c.view);
      s->session.SetNormalize(c.normalize);
    }
    const int steps = dragged.session.Steps().Count();

    dragged.session.PunktU(from.first, from.second);
    const int passes = dragged.view.passes;
    dragged.session.Przeciagnij(to.first, to.second);
    EXPECT_EQ(dragged.view.passes, passes + 1) << "the move is drawn by one pass";
    dragged.session.Pusc();
    ClickOneByOne(clicked.session, c.size, from, to);

    ExpectSameDocument(dragged.session.State(), clicked.session.State());
    EXPECT_TRUE(dragged.view.picture == clicked.view.picture) << "the pictures differ";
    ASSERT_EQ(dragged.session.Steps().Count(), steps + 1);  // the press and its move: one step
    EXPECT_EQ(std::string(dragged.session.Steps().ToUndo().Name.Source), "przeciągnięcie po widmie");
  }
}

INSTANTIATE_TEST_SUITE_P(SizesViewsAndScales, DragDrawnOnceTest,
                         testing::Values(Case{{513, 480}, ChartView::Amplitude, true},
                                         Case{{513, 480}, ChartView::Amplitude, false},
                                         Case{{513, 480}, ChartView::Phase, true},
                                         Case{{513, 480}, ChartView::Phase, false},
                                         Case{{513, 480}, ChartView::Decibel, true},
                                         Case{{513, 480}, ChartView::Decibel, false},
                                         Case{{3840, 2160}, ChartView::Amplitude, true},
                                         Case{{3840, 2160}, ChartView::Amplitude, false},
                                         Case{{3840, 2160}, ChartView::Phase, true},
                                         Case{{3840, 2160}, ChartView::Decibel, false}),
                         CaseName);

// Harmonics 2 and 4 at 1 and harmonic 10 at 1e-309, too small for any chart's scale once it is
// alone: a drag along the baseline from harmonic 1 to 12 removes 2, then removing 4 leaves
// harmonic 10 alone and is refused, the third of the move's eleven clicks (harmonics 2 to
// 12). The signal as an edit leaves it: brought to a range of 5, or rebuilt exactly while the
// scale is kept (else keeping the scale would take the spectrum from the signal, where
// harmonic 10 is lost).
Document TwoAndATinyOne(bool normalise) {
  Document document;
  document.Spectrum[2 * 2 + 1] = 1.0;
  document.Spectrum[2 * 4 + 1] = 1.0;
  document.Spectrum[2 * 10 + 1] = 1e-309;
  if (!normalise) {
    RebuildSignalExactly(document);
    return document;
  }
  document.Signal = document.Spectrum;
  RealFFT(document.Signal, 128, -1);
  RescaleToPeakToPeak(document.Signal, 256, 5.0L);
  return document;
}

class RefusedInTheMiddleTest : public testing::TestWithParam<Case> {};

TEST_P(RefusedInTheMiddleTest, TheClicksBeforeItAreTheStepAndTheRefusalIsReportedOnce) {
  const Case& c = GetParam();
  const auto from = OnHarmonic(c.size, 1, 0);
  const auto to = OnHarmonic(c.size, 12, 0);
  PictureSession dragged(c.size.width, c.size.height);
  PictureSession clicked(c.size.width, c.size.height);
  for (PictureSession* s : {&dragged, &clicked}) {
    s->session.SetNormalize(c.normalize);
    s->session.Otworz(TwoAndATinyOne(c.normalize), s->session.Generator(), c.view);
  }
  const Document opened = dragged.session.State();
  const int steps = dragged.session.Steps().Count();

  dragged.session.PunktU(from.first, from.second);
  int reports = 0;
  try {
    dragged.session.Przeciagnij(to.first, to.second);
  } catch (const EHarmonicTooSmall&) {
    ++reports;
  }
  EXPECT_EQ(reports, 1);
  dragged.session.Pusc();

  // One by one, the third click is refused and the ones after it are never made.
  clicked.session.PunktU(from.first, from.second);
  clicked.session.Pusc();
  const ChartGeometry g = LayOutBands(c.size.width, c.size.height).Chart(128);
  const std::vector<DragClick> clicks = ColumnsEntered(g, 128, from.first, from.second, to.first, to.second);
  ASSERT_EQ(clicks.size(), 11u);
  int refusedAt = -1;
  for (std::size_t k = 0; k < clicks.size() && refusedAt < 0; ++k) {
    try {
      clicked.session.PunktU(clicks[k].X, clicks[k].Y);
    } catch (const EHarmonicTooSmall&) {
      refusedAt = static_cast<int>(k);
    }
    clicked.session.Pusc();
  }
  ASSERT_EQ(refusedAt, 2);

  ExpectSameDocument(dragged.session.State(), clicked.session.State());
  EXPECT_NE(static_cast<const Document&>(dragged.session.State()), opened) << "the clicks before it were kept";
  EXPECT_TRUE(dragged.view.picture == clicked.view.picture) << "the pictures differ";
  ASSERT_EQ(dragged.session.Steps().Count(), steps + 1);
  EXPECT_EQ(dragged.session.Steps().ToUndo().After, static_cast<const Document&>(dragged.session.State()));
  // The gesture ended with the refusal: a later move edits nothing.
  const Document after = dragged.session.State();
  dragged.session.Przeciagnij(from.first, from.second);
  EXPECT_EQ(static_cast<const Document&>(dragged.session.State()), after);
}

INSTANTIATE_TEST_SUITE_P(SizesViewsAndScales, RefusedInTheMiddleTest,
                         testing::Values(Case{{513, 480}, ChartView::Amplitude, true},
                                         Case{{513, 480}, ChartView::Amplitude, false},
                                         Case{{513, 480}, ChartView::Decibel, true},
                                         Case{{3840, 2160}, ChartView::Amplitude, true},
                                         Case{{3840, 2160}, ChartView::Decibel, false}),
                         CaseName);

}  // namespace
}  // namespace fourier
