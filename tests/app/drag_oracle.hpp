#pragma once

// What the drag tests compare a move with: its clicks one by one, each a press and release of
// its own and drawn by a pass of its own, as before a move was drawn once. Documents compare
// bit for bit.

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"
#include "session/session.hpp"

namespace fourier::testing_support {

inline bool SameBits(const TSampleArray& a, const TSampleArray& b) {
  return std::memcmp(&a, &b, sizeof(TSampleArray)) == 0;  // NaNs and signed zeros included
}

inline void ExpectSameDocument(const Document& a, const Document& b) {
  EXPECT_EQ(a.Zeroed, b.Zeroed);
  EXPECT_TRUE(SameBits(a.Signal, b.Signal)) << "the signals differ";
  EXPECT_TRUE(SameBits(a.Spectrum, b.Spectrum)) << "the spectra differ";
}

struct Size {
  int width, height;
};

inline std::string SizeName(const Size& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

inline std::string ViewName(ChartView view) {
  switch (view) {
    case ChartView::Amplitude: return "Amplitude";
    case ChartView::Phase: return "Phase";
    case ChartView::Decibel: return "Decibel";
  }
  return "";
}

// A point in harmonic h's column, `fraction` of the chart's height above the baseline (below
// it for a negative fraction, above the chart's box for one over 1).
inline std::pair<int, int> OnHarmonic(const Size& s, int h, double fraction) {
  const ChartGeometry g = LayOutBands(s.width, s.height).Chart(128);
  const int height = (g.ChartBase - g.ChartTop).value();
  return {BarLeftOf(g, h + 1).value() + g.BarWidth.value() / 2,
          g.ChartBase.value() - static_cast<int>(fraction * height)};
}

// The press at `from`, then every column the move to `to` enters clicked on its own, until
// one is refused. Returns the index of the refused click among the move's, -1 for none (a
// refused press: -2).
inline int ClickOneByOne(Session& session, const Size& s, std::pair<int, int> from, std::pair<int, int> to) {
  try {
    session.PunktU(from.first, from.second);
  } catch (const EFourierError&) {
    session.Pusc();
    return -2;
  }
  session.Pusc();
  const ChartGeometry g = LayOutBands(s.width, s.height).Chart(128);
  const std::vector<DragClick> clicks = ColumnsEntered(g, 128, from.first, from.second, to.first, to.second);
  for (std::size_t k = 0; k < clicks.size(); ++k) {
    try {
      session.PunktU(clicks[k].X, clicks[k].Y);
    } catch (const EFourierError&) {
      session.Pusc();
      return static_cast<int>(k);
    }
    session.Pusc();
  }
  return -1;
}

}  // namespace fourier::testing_support
