#pragma once
// The list window's geometry as pure functions: rows and columns at a point,
// grab zones, header cells, the focus mark, the rows and columns a paint
// touches, and the horizontal metrics. Pixels; coordinates handed to drawing
// are clamped to +-15000.
#include <array>
#include <cstdint>
#include <optional>

#include "listwin/list_metrics.h"
#include "listwin/list_window_state.h"
#include "listwin/pixel_rect.h"

namespace kemx {

inline constexpr int kCoordinateLimit = 15000;
inline constexpr int kMaxColumnWidth = 32767;

using ColumnWidths = std::array<int, kMaxColumns>;

int ClampCoordinate(int64_t x);
int ClampWidth(int64_t width);

// x of column 0's left edge: -(hScrollPos * AveCharWidth).
int64_t ColumnsLeft(const ListWindow& window, const ListMetrics& metrics);
// Unclamped right edge of `column`, from `left` (the x of column 0).
int64_t ColumnRight(const ColumnWidths& widths, int64_t left, int column);

struct GrabZone {
  int left = 0;   // inclusive
  int right = 0;  // exclusive
};

// The zone that grabs the right border of `column`.
GrabZone GrabZoneOf(const ColumnWidths& widths, int columnCount, int64_t left, int column);
// The first column whose grab zone holds x.
std::optional<int> GrabColumnAt(const ColumnWidths& widths, int columnCount, int64_t left, int x);
// The first column whose right edge lies right of x; nothing right of all columns.
std::optional<int> ColumnAt(const ColumnWidths& widths, int columnCount, int64_t left, int x);

// The header cell of `column`: {cell left, 0, cell right, RowHeight}, clamped.
PixelRect HeaderCellRect(const ColumnWidths& widths, int64_t left, int column, const ListMetrics& metrics);

// The focus mark on the row at `focusRowOffset`, spanning [left, right).
PixelRect RowFocusRect(int32_t focusRowOffset, int left, int right, const ListMetrics& metrics);
// The focus mark on a header cell: the cell inset by 4.
PixelRect HeaderFocusRect(const ColumnWidths& widths, int64_t left, int column, const ListMetrics& metrics);
// The mark is in header mode exactly when its bottom lies above RowHeight.
bool IsHeaderMode(const PixelRect& focusRect, const ListMetrics& metrics);

// Row under a click (unsigned division; y >= RowHeight) and under a drag
// (signed, truncating toward zero); neither is limited to the rows that exist.
int32_t RowAtClick(int y, int32_t topRow, const ListMetrics& metrics);
int32_t RowAtDrag(int y, int32_t topRow, const ListMetrics& metrics);

// Whole rows below the header, and the largest topRow (one empty row may show).
int32_t VisibleRows(int clientHeight, const ListMetrics& metrics);
int32_t MaxTopRow(uint32_t recordCount, int32_t visibleRows);
int32_t ScrollScaleOf(uint32_t recordCount);

// Rows [first, end) and columns [firstColumn, endColumn) that a paint of
// `area` must format; everything else stays untouched.
struct PaintRange {
  int32_t firstRow = 0;
  int32_t endRow = 0;
  int firstColumn = 0;
  int endColumn = 0;
};
PaintRange PaintRangeOf(const PixelRect& area, const ListWindow& window, const ListMetrics& metrics);

// totalWidthChars, hPage, hScrollMax and hScrollPos for a client width; the
// caller sets the horizontal scroll bar.
void UpdateHorizontalMetrics(ListWindow& window, int clientWidth, const ListMetrics& metrics);

}  // namespace kemx
