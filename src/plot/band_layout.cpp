/*
 * Derives the band frames from the paint box by fixed shares: an AreaHeight of 400 gives rows 10
 * to 80 and 100 to 240.
 */
#include "plot/band_layout.hpp"

namespace fourier {

BandLayout LayOutBands(Int32 width, Int32 height) { return {width, height, width - 20, height - 60}; }

PixelRect BandLayout::TopBand() const { return {10, 10, AreaWidth + 10, Fit32(Round(0.2L * AreaHeight.value()))}; }

PixelRect BandLayout::MiddleBand() const {
  return {10, Round(0.2L * AreaHeight.value()) + 20, AreaWidth + 10, Fit32(Round(0.6L * AreaHeight.value()))};
}

}  // namespace fourier
