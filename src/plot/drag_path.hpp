#pragma once

// A drag across the spectrum chart: the clicks a straight move of the pointer makes, one in
// each bar column it enters, so that a fast hand, whose moves skip columns, edits every
// column it passes as a slow one would.

#include <vector>

#include "plot/chart_geometry.hpp"

namespace fourier {

struct DragClick {
  int X;
  int Y;
  friend bool operator==(const DragClick&, const DragClick&) = default;
};

// The clicks of the move from (x0, y0) to (x1, y1) over the chart of bars 2..binCount: one for
// each bar column the move enters, in the order entered, at the column's edge where the path
// enters it and the path's height there (rounded); for the column the move ends in, at
// (x1, y1) itself. The column the move starts in was clicked already and is not entered again;
// the ground left and right of the bars holds no column. Nothing when the move stays in its
// column.
std::vector<DragClick> ColumnsEntered(const ChartGeometry& g, int binCount, int x0, int y0, int x1, int y1);

}  // namespace fourier
