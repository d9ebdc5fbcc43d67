/*
 * Checks how column widths change in a list view: by dragging a border, by a direct call, by keys
 * on a header cell, and from loaded settings. The rig joins the view to a surface that records
 * captures, cursors and repaints, a formatter that supplies cell texts, and the settings. Cases
 * send input to the view, then read the window state and what was recorded. A new width has to
 * reach both the window and the settings, and the total width and horizontal range follow from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

// VL widths 153, 78, 999, 280: the border of column 1 is at x 231.
TEST(ListWidthsTest, DraggingABorderPastTheColumnsLeftEdgeLeavesWidthZero) {
  ListViewRig rig(DocKind::VL, 10);
  rig.surface.cursor = {229, 10};
  rig.view->LeftButtonDown(rig.surface.cursor, kLeftButtonFlag);
  EXPECT_TRUE(rig.surface.captured);
  rig.surface.RunPosted(*rig.view);  // the line appears before the pointer moves
  // The press was 2 pixels left of the border, yet the line stands on the border itself at 153 +
  // 78 = 231, not under the pointer.
  EXPECT_EQ(rig.surface.resizeLineX, 231);

  rig.surface.cursor = {20, 10};
  rig.view->MouseMove(rig.surface.cursor, kLeftButtonFlag);
  EXPECT_EQ(rig.surface.resizeLineX, 153);  // never left of the column's left edge
  rig.view->LeftButtonUp(rig.surface.cursor, 0);

  EXPECT_FALSE(rig.surface.captured);
  EXPECT_FALSE(rig.surface.resizeLineX.has_value());
  // The pointer ended at 20, left of the column's start at 153, so a plain subtraction would go
  // negative; the width stops at 0.
  EXPECT_EQ(rig.Window().columnWidth[1], 0);
  EXPECT_EQ(rig.settings.Widths(DocKind::VL)[1], 0);
  // Totals are kept in units of 8 pixels: 1432 / 8 = 179 with the shrunk column adding nothing.
  EXPECT_EQ(rig.Window().totalWidthChars, (153 + 999 + 280) / 8);
  EXPECT_EQ(rig.surface.repaints, 1);
  EXPECT_TRUE(rig.Window().focusShown);

  // The shrunk column keeps a zone right of its edge, with the split cursor.
  EXPECT_EQ(rig.view->CursorAt({155, 10}), CursorShape::Shift2);
  // With column 1 at width 0, two borders share x 153. The side of the pointer decides: 3 pixels
  // left grabs column 0, 2 pixels right grabs column 1, which can so be widened again.
  EXPECT_EQ(rig.view->CursorAt({150, 10}), CursorShape::Shift1);
  EXPECT_EQ(rig.view->CursorAt({155, 30}), CursorShape::Default);
  EXPECT_EQ(rig.view->CursorAt({100, 10}), CursorShape::Default);
  rig.view->SetCursor({155, 10});
  EXPECT_EQ(rig.surface.cursorShape, CursorShape::Shift2);
}

TEST(ListWidthsTest, DraggingABorderRightWidensTheColumn) {
  ListViewRig rig(DocKind::VL, 10);
  rig.view->LeftButtonDown({233, 10}, kLeftButtonFlag);
  // No move comes in between, so the release alone must set the width. The distance dragged
  // counts, not the end position: 283 - 233 = 50, and 78 + 50 = 128.
  rig.view->LeftButtonUp({283, 10}, 0);
  EXPECT_EQ(rig.Window().columnWidth[1], 128);
  EXPECT_EQ(rig.Window().sortKey, 0);  // a border is not a header click
}

TEST(ListWidthsTest, FittingAColumnNamesItsBorderAndTheTextsOfTheRowsOnScreen) {
  ListViewRig rig(DocKind::VL, 30);
  const struct {
    PixelPoint point;
    std::optional<int> column;
  } borders[] = {{{229, 10}, 1}, {{150, 10}, 0}, {{190, 10}, std::nullopt}, {{229, 30}, std::nullopt},
                 {{229, -1}, std::nullopt}};
  for (const auto& c : borders)
    EXPECT_EQ(rig.view->BorderColumnAt(c.point), c.column) << c.point.x << "," << c.point.y;

  // Ten whole rows and the part of one show; scrolled to the end, the last nine.
  std::optional<std::vector<CellText>> texts = rig.view->CellTextsOnScreen(1);
  // Rows r0 to r10 are expected, the partly visible eleventh included.
  ASSERT_TRUE(texts.has_value());
  ASSERT_EQ(texts->size(), 11u);
  EXPECT_EQ(texts->back().bytes, "r10c2");
  rig.Key(ListKey::End, {PhysicalKey::Control});
  texts = rig.view->CellTextsOnScreen(1);
  ASSERT_TRUE(texts.has_value());
  ASSERT_EQ(texts->size(), 9u);
  EXPECT_EQ(texts->front().bytes, "r21c2");
  EXPECT_EQ(texts->back().bytes, "r29c2");
  // Filtered, the rows shown: every third record.
  for (uint32_t r = 0; r < 30; ++r) rig.formatter.texts[{r, 3}] = r % 3 ? "" : "kept";
  RowFilterCriteria criteria;
  criteria.needle = "kept";
  rig.view->SetFilter(RowFilter(criteria, CellReading{}));
  texts = rig.view->CellTextsOnScreen(1);
  ASSERT_TRUE(texts.has_value());
  // Records 0, 3, ..., 27 pass the filter, ten in all, so they fit on one screen.
  ASSERT_EQ(texts->size(), 10u);
  EXPECT_EQ(texts->front().bytes, "r0c2");
  EXPECT_EQ(texts->back().bytes, "r27c2");
  rig.formatter.failAfter = 3;
  // One text that cannot be had drops the whole list; a partial result would pass for a complete
  // one.
  EXPECT_EQ(rig.view->CellTextsOnScreen(1), std::nullopt);

  rig.view->SetColumnWidth(1, 40);
  EXPECT_EQ(rig.Window().columnWidth[1], 40);
  EXPECT_EQ(rig.settings.Widths(DocKind::VL)[1], 40);
  EXPECT_EQ(rig.Window().totalWidthChars, (153 + 40 + 999 + 280) / 8);
}

TEST(ListWidthsTest, WidthKeysOnAFocusedHeaderCell) {
  struct Case {
    char key;
    int start;
    int width;
  };
  // Plus and minus step by 8 pixels, the angle brackets by 1, and the other character on each key
  // does the same. Results stay within 0 to 32767: 5 - 8 gives 0.
  const Case cases[] = {{'+', 153, 161}, {'=', 153, 161}, {'-', 153, 145}, {'_', 153, 145}, {'>', 153, 154},
                        {'.', 153, 154}, {'<', 153, 152}, {',', 153, 152}, {'+', 32767, 32767}, {'-', 5, 0},
                        {'x', 153, 153}};
  for (const Case& c : cases) {
    RigOptions options;
    options.settings.Widths(DocKind::VL)[0] = c.start;
    ListViewRig rig(DocKind::VL, 10, options);
    // Tab moves the focus from the rows to the first header cell; width keys act on that cell's
    // column.
    rig.Key(ListKey::Tab);
    rig.view->Char(c.key);
    EXPECT_EQ(rig.Window().columnWidth[0], c.width) << c.key << c.start;
    EXPECT_EQ(rig.settings.Widths(DocKind::VL)[0], c.width) << c.key << c.start;
    // The focus rectangle follows the new width less 4, capped at 15000: 161 gives 157, and 32767
    // gives 15000.
    EXPECT_EQ(rig.Window().focusRect, (PixelRect{4, 4, std::min(c.width - 4, 15000), 16})) << c.key << c.start;
  }
}

TEST(ListWidthsTest, WidthKeysChangeNothingWithTheFocusOnARow) {
  ListViewRig rig(DocKind::VL, 10);
  rig.view->Char('+');
  EXPECT_EQ(rig.Window().columnWidth[0], 153);
  EXPECT_TRUE(rig.surface.invalidations.empty());
}

TEST(ListWidthsTest, WidthsFromTheSettingsFileAreKeptInRange) {
  RigOptions options;
  options.settings.Widths(DocKind::VL) = {-20, 70000, 10, 10};
  ListViewRig rig(DocKind::VL, 1, options);
  EXPECT_EQ(rig.Window().columnWidth[0], 0);
  EXPECT_EQ(rig.Window().columnWidth[1], 32767);
}

TEST(ListWidthsTest, AWiderColumnWidensTheHorizontalRange) {
  ListViewRig rig(DocKind::VL, 10);
  const int32_t before = rig.Window().hScrollMax;
  rig.Key(ListKey::Tab);
  rig.view->Char('+');
  // Eight more pixels are one more unit of the range: 1510 / 8 = 188 becomes 1518 / 8 = 189.
  EXPECT_EQ(rig.Window().hScrollMax, before + 1);
  EXPECT_EQ(rig.surface.hRange, before + 1);
}

}  // namespace
}  // namespace kemx::test
