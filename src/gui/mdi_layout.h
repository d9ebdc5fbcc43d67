#pragma once
// Our tiling and icon arrangement: pure layout of n windows in an area.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace kemx {

enum class TileOrientation { AboveEachOther, SideBySide };

// Rectangles for `count` windows, the first at the top left. One above the
// other fills the width with one column of windows; when a window would get
// less than `minExtent` pixels of height, more columns are used (and the
// same across for side by side). Extra pixels go to the last row and column.
std::vector<QRect> TileRects(int count, const QRect& area, TileOrientation orientation, int minExtent);

// Positions for minimised windows of `iconSize`: from the bottom left to the
// right, then row by row upward.
std::vector<QRect> IconRects(int count, const QSize& iconSize, const QRect& area);

// The top left corner of the `index`-th new window (from 0) of `windowSize`
// in `space`: each one `step` down and right of the one before, starting
// again at the top left when the next step would leave the space.
QPoint CascadePosition(int index, const QSize& windowSize, const QSize& space, int step);

}  // namespace kemx
