// The drag path (plot/drag_path.hpp): the clicks of any straight move over the chart of any
// paint box, checked against the columns the move passes, worked out here on their own.

#include <cstdlib>
#include <vector>

#include "fuzz/byte_reader.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/fuzz_targets.hpp"
#include "platform/errors.hpp"
#include "plot/band_layout.hpp"
#include "plot/drag_path.hpp"

namespace fourier::fuzz {
namespace {

constexpr const char* kTarget = "drag_path";

__extension__ typedef __int128 Wide;  // products of two 33-bit differences, exactly

// The column that holds x: bar 2..binCount, or 1 for the ground left of the bars and
// binCount + 1 for the ground right of them (bar 1 is never drawn; its column is ground).
int64_t ColumnOf(const ChartGeometry& g, int64_t binCount, int64_t x) {
  const int64_t origin = g.BarOrigin.value(), width = g.BarWidth.value();
  if (x < origin + 2 * width) return 1;
  if (x >= origin + (binCount + 1) * width) return binCount + 1;
  return (x - origin) / width;  // x - origin > 0 here
}

// The edge of a column by which a move in `direction` enters it.
int64_t EntryEdge(const ChartGeometry& g, int64_t bar, int64_t direction) {
  const int64_t left = g.BarOrigin.value() + bar * g.BarWidth.value();
  return direction > 0 ? left : left + g.BarWidth.value() - 1;
}

}  // namespace

void FuzzDragPath(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const int32_t width = in.Coordinate();
  const int32_t height = in.Coordinate();
  const int32_t binCount = in.Byte() < 192 ? 128 : in.U16() % 600 + 1;
  const int32_t x0 = in.Coordinate(), y0 = in.Coordinate();
  const int32_t x1 = in.Coordinate(), y1 = in.Coordinate();

  ChartGeometry g;
  try {
    g = LayOutBands(width, height).Chart(binCount);
  } catch (const EFourierError&) {
    return;  // a box near the limits of 32 bits has no chart
  }
  const std::vector<DragClick> clicks = ColumnsEntered(g, binCount, x0, y0, x1, y1);

  // The bars entered, in order: every column after the first up to and with the last, each
  // once; the ground holds none.
  const int64_t from = ColumnOf(g, binCount, x0), to = ColumnOf(g, binCount, x1);
  const int64_t direction = to > from ? 1 : -1;
  std::vector<int64_t> bars;
  for (int64_t bar = from; bar != to;) {
    bar += direction;
    if (bar >= 2 && bar <= binCount) bars.push_back(bar);
  }
  if (clicks.size() != bars.size()) Broken(kTarget, "the clicks are not one for each column the move enters");

  for (size_t k = 0; k < clicks.size(); ++k) {
    const DragClick click = clicks[k];
    if (ColumnOf(g, binCount, click.X) != bars[k]) Broken(kTarget, "a click lies outside the column entered next");
    if (bars[k] == to) {
      // The column the move ends in takes the end point itself.
      if (click.X != x1 || click.Y != y1) Broken(kTarget, "the last column's click is not the move's end");
      continue;
    }
    if (click.X != EntryEdge(g, bars[k], direction)) Broken(kTarget, "a click is not at the edge where the move enters");
    // The path's height at the click, rounded: |Y - (y0 + (X - x0) (y1 - y0) / (x1 - x0))| <= 1/2,
    // and a millionth of a pixel for the rounding of doubles when the ends are billions apart.
    const Wide dx = Wide{x1} - x0;
    const Wide error = (Wide{click.Y} - y0) * dx - (Wide{click.X} - x0) * (Wide{y1} - y0);
    if (2'000'000 * (error < 0 ? -error : error) > 1'000'002 * (dx < 0 ? -dx : dx)) {
      Broken(kTarget, "a click is not at the path's height");
    }
  }
}

}  // namespace fourier::fuzz
