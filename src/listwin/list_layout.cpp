#include "listwin/list_layout.h"

#include <algorithm>

namespace kemx {

int ClampCoordinate(int64_t x) {
  return static_cast<int>(std::clamp<int64_t>(x, -kCoordinateLimit, kCoordinateLimit));
}

int ClampWidth(int64_t width) { return static_cast<int>(std::clamp<int64_t>(width, 0, kMaxColumnWidth)); }

int64_t ColumnsLeft(const ListWindow& window, const ListMetrics& metrics) {
  return -(static_cast<int64_t>(window.hScrollPos) * metrics.aveCharWidth);
}

int64_t ColumnRight(const ColumnWidths& widths, int64_t left, int column) {
  int64_t right = left;
  for (int c = 0; c <= column; ++c) right += widths[c];
  return right;
}

GrabZone GrabZoneOf(const ColumnWidths& widths, int columnCount, int64_t left, int column) {
  const int edge = ClampCoordinate(ColumnRight(widths, left, column));
  const int rightReach = column + 1 < columnCount ? std::min(widths[column + 1] / 3, 6) : 6;
  return {edge - std::min(widths[column] / 3, 7), edge + rightReach};
}

std::optional<int> GrabColumnAt(const ColumnWidths& widths, int columnCount, int64_t left, int x) {
  for (int c = 0; c < columnCount; ++c) {
    const GrabZone zone = GrabZoneOf(widths, columnCount, left, c);
    if (zone.left <= x && x < zone.right) return c;
  }
  return std::nullopt;
}

std::optional<int> ColumnAt(const ColumnWidths& widths, int columnCount, int64_t left, int x) {
  int64_t right = left;
  for (int c = 0; c < columnCount; ++c) {
    right += widths[c];
    if (right > x) return c;
  }
  return std::nullopt;
}

PixelRect HeaderCellRect(const ColumnWidths& widths, int64_t left, int column, const ListMetrics& metrics) {
  const int64_t right = ColumnRight(widths, left, column);
  return {ClampCoordinate(right - widths[column]), 0, ClampCoordinate(right), metrics.rowHeight};
}

PixelRect RowFocusRect(int32_t focusRowOffset, int left, int right, const ListMetrics& metrics) {
  const int top = metrics.rowHeight + focusRowOffset * metrics.lineHeight + 2;
  return {left, top, right, top + metrics.lineHeight - 4};
}

PixelRect HeaderFocusRect(const ColumnWidths& widths, int64_t left, int column, const ListMetrics& metrics) {
  const int64_t right = ColumnRight(widths, left, column);
  return {ClampCoordinate(right - widths[column] + 4), 4, ClampCoordinate(right - 4), metrics.rowHeight - 4};
}

bool IsHeaderMode(const PixelRect& focusRect, const ListMetrics& metrics) {
  return focusRect.bottom < metrics.rowHeight;
}

int32_t RowAtClick(int y, int32_t topRow, const ListMetrics& metrics) {
  const uint32_t below = static_cast<uint32_t>(y - metrics.rowHeight);
  return topRow + static_cast<int32_t>(below / static_cast<uint32_t>(metrics.lineHeight));
}

int32_t RowAtDrag(int y, int32_t topRow, const ListMetrics& metrics) {
  return topRow + (y - metrics.rowHeight) / metrics.lineHeight;
}

int32_t VisibleRows(int clientHeight, const ListMetrics& metrics) {
  return (clientHeight - metrics.rowHeight) / metrics.lineHeight;
}

int32_t MaxTopRow(uint32_t recordCount, int32_t visibleRows) {
  return static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(recordCount) - visibleRows + 1));
}

int32_t ScrollScaleOf(uint32_t recordCount) { return (static_cast<int32_t>(recordCount) >> 14) + 1; }

PaintRange PaintRangeOf(const PixelRect& area, const ListWindow& window, const ListMetrics& metrics) {
  PaintRange range;
  range.firstRow = std::max(0, std::max(0, (area.top - metrics.rowHeight) / metrics.lineHeight) + window.topRow);
  const int64_t end = static_cast<int64_t>(window.topRow) +
                      std::max(0, (area.bottom - metrics.rowHeight) / metrics.lineHeight + 1);
  range.endRow = static_cast<int32_t>(std::min<int64_t>(end, window.recordCount));

  // Column edges only grow from left to right, so the columns met form one run.
  int64_t left = ColumnsLeft(window, metrics);
  range.firstColumn = window.columnCount;
  range.endColumn = window.columnCount;
  bool inRun = false;
  for (int c = 0; c < window.columnCount; ++c) {
    const int64_t right = left + window.columnWidth[c];
    const bool meets = !(area.right < ClampCoordinate(left)) && area.left < ClampCoordinate(right);
    if (meets && !inRun) {
      range.firstColumn = c;
      inRun = true;
    } else if (!meets && inRun) {
      range.endColumn = c;
      break;
    }
    left = right;
  }
  if (!inRun) range.firstColumn = range.endColumn = 0;
  return range;
}

void UpdateHorizontalMetrics(ListWindow& window, int clientWidth, const ListMetrics& metrics) {
  int64_t sum = 0;
  for (int c = 0; c < window.columnCount; ++c) sum += window.columnWidth[c];
  window.totalWidthChars = static_cast<int32_t>(sum / metrics.aveCharWidth);
  window.hPage = (clientWidth - (clientWidth >> 3)) / metrics.aveCharWidth;
  window.hScrollMax = std::max(0, window.totalWidthChars - clientWidth / metrics.aveCharWidth);
  if (window.hScrollMax > 0) window.hScrollMax += window.hPage;
  window.hScrollPos = std::min(window.hScrollPos, window.hScrollMax);
}

}  // namespace kemx
