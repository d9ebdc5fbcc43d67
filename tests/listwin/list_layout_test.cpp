/*
 * Checks the geometry of the list window: free functions that turn column widths, scroll offsets
 * and metrics into rectangles, row and column numbers, paint ranges and scroll limits. Expected
 * values are worked out by hand in pixels, so a changed rounding, cap or clamp shows up as a plain
 * number. Where window state is needed, a test fills in a ListWindow itself, with no view or
 * surface behind it. The tests share nothing but the constant kMetrics.
 */
#include "listwin/list_layout.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

// The header is 20 high, a row 16 and a character 8 wide, so a 180-pixel client holds (180 - 20) /
// 16 = 10 rows and 400 pixels make 50 horizontal units.
constexpr ListMetrics kMetrics{20, 16, 8, 16};

// The left reach is a third of the column itself, capped at 7; the right reach is a third of the
// next column, capped at 6. For column 2 these are 90 / 3 = 30 and 30 / 3 = 10, so both caps apply
// around its edge at 240.
TEST(ListLayoutTest, GrabZonesReachAThirdIntoEachSideAndAZeroWidthColumnOnlyRight) {
  const ColumnWidths widths{150, 0, 90, 30};
  struct Case {
    int column;
    GrabZone zone;
  };
  const Case cases[] = {
      {0, {150 - 7, 150 + 0}},   // the next column is 0 wide: nothing to its right
      {1, {150 - 0, 150 + 6}},   // 0 wide: only right of the edge, a third of 90 capped at 6
      {2, {240 - 7, 240 + 6}},
      {3, {270 - 7, 270 + 6}},    // the last column reaches 6 to the right
  };
  for (const Case& c : cases) {
    const GrabZone zone = GrabZoneOf(widths, 4, 0, c.column);
    EXPECT_EQ(zone.left, c.zone.left) << c.column;
    EXPECT_EQ(zone.right, c.zone.right) << c.column;
  }
  // Columns 0 and 1 share the edge at 150. Zones exclude their right end, so 149 belongs to column
  // 0, 150 to 155 to the zero-width column 1, which can still be grabbed, and 156 to neither.
  EXPECT_EQ(GrabColumnAt(widths, 4, 0, 149), 0);
  EXPECT_EQ(GrabColumnAt(widths, 4, 0, 150), 1);
  EXPECT_EQ(GrabColumnAt(widths, 4, 0, 155), 1);
  EXPECT_EQ(GrabColumnAt(widths, 4, 0, 156), std::nullopt);
}

TEST(ListLayoutTest, ColumnAtFollowsTheHorizontalScroll) {
  const ColumnWidths widths{100, 50, 50, 50};
  EXPECT_EQ(ColumnAt(widths, 4, 0, 0), 0);
  EXPECT_EQ(ColumnAt(widths, 4, 0, 100), 1);
  EXPECT_EQ(ColumnAt(widths, 4, 0, 250), std::nullopt);
  // With the columns shifted 80 to the left, x 30 lies 110 into them, past the 100 of column 0.
  EXPECT_EQ(ColumnAt(widths, 4, -80, 30), 1);
}

TEST(ListLayoutTest, CoordinatesOfWideTablesAreClamped) {
  ColumnWidths widths{};
  widths.fill(32767);
  // Nine widths of 32767 add up to 294903, so both edges clamp to 15000 and the cell comes out
  // empty.
  const PixelRect cell = HeaderCellRect(widths, 0, 9, kMetrics);
  EXPECT_EQ(cell, (PixelRect{15000, 0, 15000, 20}));
  EXPECT_EQ(GrabZoneOf(widths, 10, 0, 9).left, 15000 - 7);
  // The left edge, -40000 + 4, is clamped; the right edge, -40000 + 32767 - 4 = -7237, is within
  // the limit and stays.
  EXPECT_EQ(HeaderFocusRect(widths, -40000, 0, kMetrics), (PixelRect{-15000, 4, -7237, 16}));
}

TEST(ListLayoutTest, RowUnderADragTruncatesTowardZero) {
  struct Case {
    int y;
    int32_t row;
  };
  // topRow 10: y 4 is one LineHeight above the rows, y 10 less than one.
  const Case cases[] = {{36, 11}, {20, 10}, {10, 10}, {4, 9}, {-12, 8}};
  // Integer division gives (10 - 20) / 16 = 0, so y 10 stays on row 10, while y 4 gives -1 and row
  // 9. Rounding down instead would turn y 10 into row 9.
  for (const Case& c : cases) EXPECT_EQ(RowAtDrag(c.y, 10, kMetrics), c.row) << c.y;
  EXPECT_EQ(RowAtClick(36, 10, kMetrics), 11);
}

TEST(ListLayoutTest, FocusRectsAndTheirModes) {
  const ColumnWidths widths{100, 60};
  // Row 2 occupies 20 + 2 * 16 = 52 to 68 and its mark is inset by 2; header marks are inset by 4.
  // The mode is told from the rectangle alone.
  const PixelRect row = RowFocusRect(2, 0, 300, kMetrics);
  EXPECT_EQ(row, (PixelRect{0, 54, 300, 66}));
  EXPECT_FALSE(IsHeaderMode(row, kMetrics));
  const PixelRect header = HeaderFocusRect(widths, 0, 1, kMetrics);
  EXPECT_EQ(header, (PixelRect{104, 4, 156, 16}));
  EXPECT_TRUE(IsHeaderMode(header, kMetrics));
}

TEST(ListLayoutTest, PaintRangeCoversOnlyTheRowsAndColumnsOfTheArea) {
  ListWindow window;
  window.recordCount = 100;
  window.topRow = 40;
  window.columnWidth = {153, 78, 999, 280};
  struct Case {
    const char* name;
    PixelRect area;
    PaintRange range;
  };
  const Case cases[] = {
      {"whole client", {0, 0, 400, 180}, {40, 51, 0, 3}},
      {"one row band", {0, 36, 160, 52}, {41, 43, 0, 2}},
      {"header only", {0, 0, 400, 20}, {40, 41, 0, 3}},
      {"right of the columns", {1600, 0, 1700, 180}, {40, 51, 0, 0}},
  };
  // Both ends are exclusive. The bottom coordinate counts as touched: 180 gives (180 - 20) / 16 =
  // 10, hence eleven rows from 40 and the end 51.
  for (const Case& c : cases) {
    const PaintRange range = PaintRangeOf(c.area, window, kMetrics);
    EXPECT_EQ(range.firstRow, c.range.firstRow) << c.name;
    EXPECT_EQ(range.endRow, c.range.endRow) << c.name;
    EXPECT_EQ(range.firstColumn, c.range.firstColumn) << c.name;
    EXPECT_EQ(range.endColumn, c.range.endColumn) << c.name;
  }
  window.recordCount = 45;
  EXPECT_EQ(PaintRangeOf({0, 0, 400, 180}, window, kMetrics).endRow, 45);
}

TEST(ListLayoutTest, HorizontalMaximumIncludesOnePageOnlyWhenTheColumnsOverflow) {
  ListWindow window;
  window.columnWidth = {153, 78, 999, 280};  // 1510 pixels = 188 units
  window.hScrollPos = 500;
  UpdateHorizontalMetrics(window, 400, kMetrics);
  EXPECT_EQ(window.totalWidthChars, 188);
  EXPECT_EQ(window.hPage, 43);                  // seven eighths of 50 units
  EXPECT_EQ(window.hScrollMax, 188 - 50 + 43);  // scrolled to the end, about 1/8 still shows columns
  EXPECT_EQ(window.hScrollPos, window.hScrollMax);
  // At the maximum of 181 units the columns end at 1510 - 181 * 8 = 62, just under the bound of 50
  // + 16 = 66.
  const int64_t columnsEnd = 1510 + ColumnsLeft(window, kMetrics);
  EXPECT_GT(columnsEnd, 0);
  EXPECT_LE(columnsEnd, 400 / 8 + kMetrics.aveCharWidth * 2);

  UpdateHorizontalMetrics(window, 2000, kMetrics);
  EXPECT_EQ(window.hScrollMax, 0);
  EXPECT_EQ(window.hScrollPos, 0);
}

TEST(ListLayoutTest, VerticalLimits) {
  EXPECT_EQ(VisibleRows(180, kMetrics), 10);
  // The last top row is 100 - 10 + 1 = 91, which leaves one blank line under the last record; a
  // list shorter than the window gets 0, not a negative value.
  EXPECT_EQ(MaxTopRow(100, 10), 91);
  EXPECT_EQ(MaxTopRow(5, 10), 0);
  EXPECT_EQ(ScrollScaleOf(16383), 1);
  EXPECT_EQ(ScrollScaleOf(50000), 4);
}

}  // namespace
}  // namespace kemx
