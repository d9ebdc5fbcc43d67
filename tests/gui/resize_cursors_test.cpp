/*
 * Checks two resize cursors drawn as rows of text, where '.' is a transparent pixel, and then a
 * finished QCursor. Span and Column reduce a row or a column to the first and last drawn index, so
 * the extent of a bar or an arrow is compared as two numbers.
 */
#include "resize_cursors.h"

#include <gtest/gtest.h>

#include "gui/gui_test_app.h"

namespace kemx {
namespace {

// First and last index of a pixel that is not transparent.
std::pair<int, int> Span(const std::string& line) {
  return {static_cast<int>(line.find_first_not_of('.')), static_cast<int>(line.find_last_not_of('.'))};
}

std::string Column(const std::array<std::string, kCursorSize>& pattern, int x) {
  std::string column;
  for (const std::string& row : pattern) column += row[x];
  return column;
}

TEST(ResizeCursorsTest, Shift1IsATwoPixelBarCrossedByAnArrow) {
  const auto pattern = CursorPattern(CursorShape::Shift1);
  EXPECT_EQ(Span(Column(pattern, 15)), std::make_pair(4, 27));
  EXPECT_EQ(Span(Column(pattern, 16)), std::make_pair(4, 27));
  EXPECT_EQ(Span(pattern[kCursorHotSpot]), std::make_pair(4, 27));
  EXPECT_EQ(pattern[kCursorHotSpot][kCursorHotSpot], 'X');
  // Columns 14 to 17: the bar fills 15 and 16, the two columns measured above.
  EXPECT_EQ(pattern[10].substr(14, 4), "oXXo");  // bar with its white outline
}

TEST(ResizeCursorsTest, Shift2IsASplitBarWithALongerArrow) {
  const auto pattern = CursorPattern(CursorShape::Shift2);
  EXPECT_EQ(Span(pattern[kCursorHotSpot]), std::make_pair(3, 28));
  EXPECT_EQ(Span(Column(pattern, 13)), std::make_pair(4, 27));
  // Columns 12 to 19: the lines stand at 13 and 18, with white at 14 to 17.
  EXPECT_EQ(pattern[10].substr(12, 8), "oXooooXo");  // two lines, four white pixels between
  EXPECT_EQ(pattern[kCursorHotSpot][kCursorHotSpot], 'X');
}

TEST(ResizeCursorsTest, CursorsHaveTheirHotSpotInTheMiddle) {
  test::GuiApp();
  const QCursor cursor = MakeResizeCursor(CursorShape::Shift2);
  EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16));
  EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

}  // namespace
}  // namespace kemx
