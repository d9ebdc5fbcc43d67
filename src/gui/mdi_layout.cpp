#include "mdi_layout.h"

#include <algorithm>
#include <utility>

namespace kemx {
namespace {

// Lines (columns for one above the other) needed so that each window keeps minExtent.
int LineCount(int count, int extent, int minExtent) {
  int lines = 1;
  while (lines < count && extent / ((count + lines - 1) / lines) < minExtent) ++lines;
  return lines;
}

// Start and length of part `index` of `parts` across `length`; the last part takes the rest.
std::pair<int, int> Share(int length, int parts, int index) {
  const int size = length / parts;
  const int start = size * index;
  return {start, index == parts - 1 ? length - start : size};
}

}  // namespace

std::vector<QRect> TileRects(int count, const QRect& area, TileOrientation orientation, int minExtent) {
  std::vector<QRect> rects;
  if (count <= 0 || area.isEmpty()) return rects;
  const bool above = orientation == TileOrientation::AboveEachOther;
  const int along = above ? area.height() : area.width();   // where the windows of one line stack
  const int across = above ? area.width() : area.height();  // where the lines sit side by side
  const int lines = LineCount(count, along, std::max(1, minExtent));
  // Earlier lines hold count / lines windows, the last ones one more.
  const int shortLines = lines - count % lines;
  for (int line = 0; line < lines; ++line) {
    const int inLine = count / lines + (line >= shortLines ? 1 : 0);
    const auto [lineStart, lineSize] = Share(across, lines, line);
    for (int slot = 0; slot < inLine; ++slot) {
      const auto [slotStart, slotSize] = Share(along, inLine, slot);
      if (above)
        rects.emplace_back(area.x() + lineStart, area.y() + slotStart, lineSize, slotSize);
      else
        rects.emplace_back(area.x() + slotStart, area.y() + lineStart, slotSize, lineSize);
    }
  }
  return rects;
}

std::vector<QRect> IconRects(int count, const QSize& iconSize, const QRect& area) {
  std::vector<QRect> rects;
  if (count <= 0 || iconSize.isEmpty()) return rects;
  const int perRow = std::max(1, area.width() / iconSize.width());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const int column = i % perRow;
    rects.emplace_back(area.x() + column * iconSize.width(),
                       area.y() + area.height() - (row + 1) * iconSize.height(), iconSize.width(),
                       iconSize.height());
  }
  return rects;
}

QPoint CascadePosition(int index, const QSize& windowSize, const QSize& space, int step) {
  const int room = std::min(space.width() - windowSize.width(), space.height() - windowSize.height());
  const int positions = step > 0 && room > 0 ? room / step + 1 : 1;
  const int offset = std::max(0, index) % positions * step;
  return {offset, offset};
}

}  // namespace kemx
