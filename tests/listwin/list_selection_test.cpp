/*
 * Checks selection by mouse and keyboard, dragging with auto-scroll, and sorting through the
 * header cells. Tests feed the view the events a window would receive and run posted messages by
 * hand with RunPosted, so delayed effects appear at a known point. Results are read from the
 * document's index, the focus fields of the window and the fake surface. Selecting depends on the
 * order of events, since shift-clicks and drag moves start from the row reached last. Header cells
 * have their own path: a press marks the cell, moves update the mark, and the release decides
 * whether to sort.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formats/kind_tables.h"
#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

using Rows = std::vector<int32_t>;

// At 16 pixels each, rows as far down as 41 lie inside the window, so long jumps can be tested
// without auto-scroll setting in.
RigOptions TallWindow() {  // 50 whole rows
  RigOptions options;
  options.client = {0, 0, 400, 20 + 50 * 16};
  return options;
}

// Both ends are included; a last below first gives no rows.
Rows Range(int32_t first, int32_t last) {
  Rows rows;
  for (int32_t r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

TEST(ListSelectionTest, ClicksWithShiftAndControl) {
  struct Click {
    int32_t row;
    KeyFlags keys;
  };
  struct Case {
    const char* name;
    std::vector<Click> clicks;
    Rows selected;
  };
  const Case cases[] = {
      {"click", {{5, 0}}, {5}},
      {"a second click replaces the selection", {{5, 0}, {2, 0}}, {2}},
      {"shift-click extends to the last row reached", {{5, 0}, {9, kShiftFlag}}, Range(5, 9)},
      {"shift-click again extends from row 9, deselecting nothing",
       {{5, 0}, {9, kShiftFlag}, {2, kShiftFlag}},
       Range(2, 9)},
      {"control-click on the selected row", {{5, 0}, {5, kControlFlag}}, {}},
      {"control-click leaves the others", {{5, 0}, {7, kControlFlag}}, {5, 7}},
      {"shift-click from an unselected cursor row selects only the row",
       {{5, 0}, {5, kControlFlag}, {8, kShiftFlag}},
       {8}},
  };
  // The row reached last, not the first one clicked, is the start of the next shift-click: 5, then
  // 9, then 2 gives 5 to 9 and then 2 to 9. If that starting row is not selected, as after the
  // control-click on 5, shift extends nothing and just row 8 is taken.
  for (const Case& c : cases) {
    ListViewRig rig(DocKind::VL, 10);
    for (const Click& click : c.clicks) rig.Click(click.row, click.keys);
    EXPECT_EQ(rig.SelectedRows(), c.selected) << c.name;
    EXPECT_FALSE(rig.surface.captured) << c.name;
    EXPECT_EQ(rig.FocusRow(), c.clicks.back().row) << c.name;
    EXPECT_TRUE(rig.Window().focusShown) << c.name;
  }
}

TEST(ListSelectionTest, ClickBelowTheLastRowSelectsTheLastRow) {
  ListViewRig rig(DocKind::VL, 5);
  // The point is at offset (151 - 20) / 16 = 8, still inside the client but past record 4, so the
  // row has to be cut to the last record.
  const PixelPoint below{50, 20 + 8 * 16 + 3};
  rig.view->LeftButtonDown(below, kLeftButtonFlag);
  rig.view->LeftButtonUp(below, 0);
  EXPECT_EQ(rig.SelectedRows(), Rows{4});
  EXPECT_EQ(rig.FocusRow(), 4);
}

TEST(ListSelectionTest, AClickInAnEmptyListDoesNothing) {
  ListViewRig rig(DocKind::VL, 0);
  // There is no row to fall back on, so the press must neither capture the mouse nor touch the
  // focus mark; a capture without a row would start a drag from nowhere.
  rig.view->LeftButtonDown({50, 40}, kLeftButtonFlag);
  EXPECT_FALSE(rig.surface.captured);
  EXPECT_TRUE(rig.surface.invalidations.empty());
  EXPECT_EQ(rig.surface.focusToggles, 0);
}

// Presses on `from`, moves the pointer through `through`, releases.
Rows Drag(ListViewRig& rig, int32_t from, const std::vector<int32_t>& through, KeyFlags keys = 0) {
  // The surface's cursor is moved along with each event point, so code that asks the surface for
  // the pointer and code that reads the event's point agree on the place.
  rig.surface.cursor = {50, rig.RowY(from)};
  rig.view->LeftButtonDown(rig.surface.cursor, kLeftButtonFlag | keys);
  for (int32_t row : through) {
    rig.surface.cursor = {50, rig.RowY(row)};
    rig.view->MouseMove(rig.surface.cursor, kLeftButtonFlag | keys);
  }
  rig.view->LeftButtonUp(rig.surface.cursor, keys);
  // The release posts messages, and the selection is read only after they have run.
  rig.surface.RunPosted(*rig.view);
  return rig.SelectedRows();
}

TEST(ListSelectionTest, DraggingSelectsAwayFromTheAnchorAndDeselectsOnTheWayBack) {
  struct Case {
    const char* name;
    int32_t from;
    std::vector<int32_t> through;
    Rows selected;
  };
  const Case cases[] = {
      {"down", 3, {7}, Range(3, 7)},
      {"down and back", 3, {7, 5}, Range(3, 5)},
      {"up", 7, {4}, Range(4, 7)},
      // One move across the anchor inverts every row it leaves, the anchor included.
      {"down, then back across the anchor in one move", 5, {8, 3}, {4}},
      {"down, then back across the anchor row by row", 5, {8, 7, 6, 5, 4, 3}, Range(3, 5)},
  };
  // Going away from the anchor selects the rows entered; going back inverts the rows left and does
  // not touch the row arrived at. From 8 to 3 in one move, rows 8 to 5 go off, 4 goes on and 3
  // stays off, leaving {4}. Row by row, 8 to 6 go off on the way back, and once past the anchor 4
  // and 3 count as moving away and are selected.
  for (const Case& c : cases) {
    ListViewRig rig(DocKind::VL, 10);
    EXPECT_EQ(Drag(rig, c.from, c.through), c.selected) << c.name;
    EXPECT_FALSE(rig.surface.captured) << c.name;
    EXPECT_EQ(rig.FocusRow(), c.through.back()) << c.name;
  }
}

TEST(ListSelectionTest, ControlDragInvertsTheRowsPassed) {
  ListViewRig rig(DocKind::VL, 10);
  rig.Select({4, 5});
  // With Control, each row passed flips: 2, 3 and 6 go on, while 4 and 5, selected before, go off.
  EXPECT_EQ(Drag(rig, 2, {6}, kControlFlag), (Rows{2, 3, 6}));
}

TEST(ListSelectionTest, OneMoveChangesAtMost26RowsOfAJump) {
  struct Case {
    int32_t jump;
    Rows selected;
  };
  // A jump of more than 26 rows changes only its first row; cursorRow still moves.
  for (const Case& c : {Case{26, Range(0, 26)}, Case{27, Rows{0, 1}}, Case{40, Rows{0, 1}}}) {
    ListViewRig rig(DocKind::VL, 100, TallWindow());
    EXPECT_EQ(Drag(rig, 0, {c.jump}), c.selected) << c.jump;
  }
  ListViewRig rig(DocKind::VL, 100, TallWindow());
  // The jump to 40 selects 0 and 1 but leaves the drag at row 40, so the next move is a single
  // step that adds 41.
  Rows expected{0, 1, 41};
  EXPECT_EQ(Drag(rig, 0, {40, 41}), expected);
}

TEST(ListSelectionTest, HoldingThePointerOutsideTheRowsAutoScrolls) {
  struct Case {
    const char* name;
    int y;
    int interval;
    int32_t direction;
  };
  // The rows area of a 180-pixel client runs from 20 to 180.
  const Case cases[] = {
      {"just above the rows", 12, 162, -1},
      {"far above the window", -40, 0, -1},
      {"just below the rows", 185, 162, +1},
      {"far below", 200, 0, +1},
  };
  // The interval depends on how far outside the rows the pointer is: it drops from 162 to 0 with
  // the distance, so scrolling speeds up.
  for (const Case& c : cases) {
    ListViewRig rig(DocKind::VL, 100);
    rig.view->VScroll(VScrollRequest::ThumbTrack, 50);
    // Pressing on row 55 with the top row at 50 leaves room to scroll in both directions.
    rig.surface.cursor = {50, rig.RowY(55)};
    rig.view->LeftButtonDown(rig.surface.cursor, kLeftButtonFlag);
    rig.surface.cursor.y = c.y;
    rig.view->MouseMove(rig.surface.cursor, kLeftButtonFlag);
    for (int tick = 0; tick < 3; ++tick) {
      // Has to hold in each round, because the scrolling goes on only as long as every move sets
      // the timer again.
      ASSERT_TRUE(rig.surface.timer.has_value()) << c.name;
      EXPECT_EQ(*rig.surface.timer, c.interval) << c.name;
      rig.view->Timer();
      rig.surface.RunPosted(*rig.view);
    }
    const int32_t moved = rig.Window().topRow - 50;
    EXPECT_EQ(moved > 0 ? 1 : (moved < 0 ? -1 : 0), c.direction) << c.name;
    if (c.direction < 0) {
      // The first move and three timer rounds scroll one line each, from 50 to 46, and the
      // selection grows from the anchor 55 up to the new top row. Downwards only the direction is
      // checked.
      EXPECT_EQ(moved, -4) << c.name;  // one line per move
      EXPECT_EQ(rig.SelectedRows(), Range(46, 55)) << c.name;
    }
  }
}

TEST(ListSelectionTest, ATimerAfterTheReleaseDoesNothing) {
  ListViewRig rig(DocKind::VL, 100);
  rig.view->VScroll(VScrollRequest::ThumbTrack, 50);
  rig.surface.cursor = {50, rig.RowY(55)};
  rig.view->LeftButtonDown(rig.surface.cursor, kLeftButtonFlag);
  rig.surface.cursor.y = 5;
  rig.view->MouseMove(rig.surface.cursor, kLeftButtonFlag);
  rig.view->LeftButtonUp(rig.surface.cursor, 0);
  rig.surface.RunPosted(*rig.view);
  const Rows selected = rig.SelectedRows();
  const int32_t top = rig.Window().topRow;
  // A timer call can still come in after the release. It must not scroll or extend the selection,
  // since the drag it belonged to is over.
  rig.view->Timer();
  rig.surface.RunPosted(*rig.view);
  EXPECT_EQ(rig.SelectedRows(), selected);
  EXPECT_EQ(rig.Window().topRow, top);
  EXPECT_FALSE(rig.surface.timer.has_value());
}

TEST(ListSelectionTest, ReleasingBelowTheWindowBringsTheFocusRowIntoView) {
  ListViewRig rig(DocKind::VL, 100);
  rig.surface.cursor = {50, rig.RowY(3)};
  rig.view->LeftButtonDown(rig.surface.cursor, kLeftButtonFlag);
  // This is y 185, five pixels under the client's bottom of 180, which maps to row offset (185 -
  // 20) / 16 = 10.
  const PixelPoint below{50, 20 + 10 * 16 + 5};  // in the part row under the last whole row
  rig.view->LeftButtonUp(below, 0);
  // The release leaves two messages waiting; only once both have run is row 10 focused and its
  // mark inside the client, which needs the view to scroll.
  ASSERT_EQ(rig.surface.posted.size(), 2u);
  rig.surface.RunPosted(*rig.view);
  EXPECT_EQ(rig.FocusRow(), 10);
  EXPECT_LE(rig.Window().focusRect.bottom, rig.surface.client.bottom);
}

TEST(ListSelectionTest, HeaderPressSortsOnlyWhenReleasedInsideTheCell) {
  ListViewRig rig(DocKind::VL, 4);
  // Texts run d, c, b, a down the records, so an ascending sort must bring record 3 to the front.
  // Key 2 is column index 1, because the formatter numbers columns from 1.
  for (uint32_t offset = 0; offset < 4; ++offset) rig.formatter.texts[{offset, 2}] = std::string(1, char('d' - offset));
  const PixelPoint onColumn1{190, 10};  // 分類 spans 153..231
  rig.view->LeftButtonDown(onColumn1, kLeftButtonFlag);
  // A header press, unlike one on a row, does not capture the mouse.
  EXPECT_FALSE(rig.surface.captured);
  EXPECT_EQ(rig.view->Paint({0, 0, 400, 20}).headerCells[1].flags, kAlignRight | kHeaderPressed);

  rig.view->MouseMove({300, 10}, kLeftButtonFlag);  // off the cell: drawn released at once
  EXPECT_EQ(rig.view->Paint({0, 0, 400, 20}).headerCells[1].flags, kAlignRight);
  rig.view->LeftButtonUp({300, 10}, 0);
  EXPECT_EQ(rig.Window().sortKey, 0);
  // 4, the number of columns, means that no header cell is pressed.
  EXPECT_EQ(rig.Window().pressedHeader, 4);
  EXPECT_EQ(rig.view->Document().index[0], 0u);

  rig.view->LeftButtonDown(onColumn1, kLeftButtonFlag);
  rig.view->MouseMove({300, 10}, kLeftButtonFlag);
  rig.view->MouseMove(onColumn1, kLeftButtonFlag);  // back on it: pressed again
  rig.view->LeftButtonUp(onColumn1, 0);
  // The low digit of the sort key is the column number counted from 1, so column index 1 gives 2.
  EXPECT_EQ(rig.Window().sortKey, 0x1002);
  EXPECT_EQ(rig.view->Document().index[0], 3u);
  EXPECT_EQ(rig.view->Paint({0, 0, 400, 20}).headerCells[1].flags, kAlignRight);
}

TEST(ListSelectionTest, HeaderClicksKeepThePreviousKeyAndReSortForgetsBoth) {
  ListViewRig rig(DocKind::VL, 4);
  // Only column index 2 gets reversed texts, so record 3 at the front after the last click shows
  // that the new column was sorted by, not the one before.
  for (uint32_t offset = 0; offset < 4; ++offset) rig.formatter.texts[{offset, 3}] = std::string(1, char('d' - offset));
  const PixelPoint onColumn1{190, 10};
  const PixelPoint onColumn2{300, 10};
  // The header shows the sort column's direction, and no other column's (columns 0 to 2 in view).
  const auto indicators = [&] {
    std::vector<SortIndicator> shown;
    for (const HeaderCellPaint& cell : rig.view->Paint({0, 0, 400, 20}).headerCells)
      shown.push_back(cell.sortIndicator);
    return shown;
  };
  constexpr SortIndicator kNone = SortIndicator::None;
  const std::vector<SortIndicator> afterEachClick[] = {
      {kNone, SortIndicator::Ascending, kNone},
      {kNone, SortIndicator::Descending, kNone},
      {kNone, kNone, SortIndicator::Ascending},
  };
  EXPECT_EQ(indicators(), std::vector<SortIndicator>(3, kNone));
  int click = 0;
  // A second click on the same column reverses the direction, shown as 0x1002 turning into 0x1802.
  // A click on another column starts ascending again and moves the key in force, 0x1802, to
  // previousSortKey.
  for (PixelPoint point : {onColumn1, onColumn1, onColumn2}) {
    rig.view->LeftButtonDown(point, kLeftButtonFlag);
    rig.view->LeftButtonUp(point, 0);
    EXPECT_EQ(indicators(), afterEachClick[click++]) << "click " << click;
  }
  EXPECT_EQ(rig.Window().sortKey, 0x1003);
  EXPECT_EQ(rig.Window().previousSortKey, 0x1802);
  EXPECT_EQ(rig.view->Document().index[0], 3u);

  rig.view->ReSort();
  EXPECT_EQ(rig.Window().sortKey, 0);
  EXPECT_EQ(rig.Window().previousSortKey, 0);
  EXPECT_EQ(indicators(), std::vector<SortIndicator>(3, kNone));
  // Runs to 4 inclusive: the index has an entry after those of the 4 records, and it must be back
  // in its place as well.
  for (uint32_t r = 0; r <= 4; ++r) EXPECT_EQ(rig.view->Document().index[r], r);
  EXPECT_TRUE(rig.sink.texts.empty());
}

TEST(ListSelectionTest, ASortWithoutFormatterAnswersReportsMemory) {
  ListViewRig rig(DocKind::VL, 4);
  // One text is answered and the next request fails, in the middle of the sort.
  rig.formatter.failAfter = 1;
  rig.view->LeftButtonDown({300, 10}, kLeftButtonFlag);
  rig.view->LeftButtonUp({300, 10}, 0);
  EXPECT_EQ(rig.sink.texts, (std::vector<std::string>{"メモリが不足しています。"}));
  // The key is set although the sort failed, so it does not prove that the records are in that
  // order.
  EXPECT_EQ(rig.Window().sortKey, 0x1003);
}

TEST(ListSelectionTest, NonClientMovesDuringAHeaderPressComeBackAsMouseTracks) {
  ListViewRig rig(DocKind::VL, 4);
  rig.view->LeftButtonDown({190, 10}, kLeftButtonFlag);
  // The view asks the surface whether the button is still held. Only then is the move outside the
  // client passed on as a posted message; with the button up, as further down, nothing is posted.
  rig.surface.keysDown = {PhysicalKey::LeftButton};
  rig.view->NonClientMouseMove({190, -30});
  rig.surface.RunPosted(*rig.view);
  EXPECT_TRUE(rig.Window().pressedHeaderOutside);
  rig.surface.keysDown.clear();
  rig.view->NonClientMouseMove({190, 10});
  EXPECT_TRUE(rig.surface.posted.empty());
}

TEST(ListSelectionTest, TabCyclesThroughTheHeaderCellsAndBackToTheRows) {
  ListViewRig rig(DocKind::VL, 10);
  std::vector<int> forward;
  for (int i = 0; i < 5; ++i) {
    rig.Key(ListKey::Tab);
    forward.push_back(rig.Window().focusColumn);
  }
  // Values 0 to 3 are header cells, and 4, the number of columns, means that the focus is on the
  // rows.
  EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(rig.Window().focusRect, (PixelRect{0, 22, 400, 34}));

  rig.Key(ListKey::Tab, {PhysicalKey::Shift});
  EXPECT_EQ(rig.Window().focusColumn, 3);
  // Column 3 runs from 1230 to 1510, and the mark is inset by 4. It lies far right of the
  // 400-pixel client: tabbing to a cell does not scroll it into view.
  EXPECT_EQ(rig.Window().focusRect, (PixelRect{1234, 4, 1506, 16}));
  // Tab with Control is ignored and leaves both the column and the mark as they were.
  rig.Key(ListKey::Tab, {PhysicalKey::Control});
  EXPECT_EQ(rig.Window().focusColumn, 3);
  EXPECT_TRUE(rig.Window().focusShown);
  rig.Key(ListKey::Right);  // the header mark follows the columns sideways
  // One unit to the right shifts the columns by 8 pixels, and the mark moves from 1234 to 1226
  // with them.
  EXPECT_EQ(rig.Window().focusRect, (PixelRect{1226, 4, 1498, 16}));

  rig.Key(ListKey::Down);  // a vertical move returns the focus to the rows
  EXPECT_EQ(rig.Window().focusColumn, 4);
  EXPECT_GE(rig.Window().focusRect.top, 20);
}

TEST(ListSelectionTest, EnterClicksTheFocusAndShiftArrowsToggleEachRowPassed) {
  ListViewRig rig(DocKind::VL, 10);
  rig.Key(ListKey::Down);
  rig.Key(ListKey::Enter);
  EXPECT_EQ(rig.SelectedRows(), Rows{1});
  for (int i = 0; i < 3; ++i) rig.Key(ListKey::Down, {PhysicalKey::Shift});
  // Shift with an arrow toggles the row being left, not the one entered, so row 4, where the focus
  // ends up, stays unselected.
  EXPECT_EQ(rig.SelectedRows(), (Rows{2, 3}));  // row 1 toggled off, 2 and 3 on
  EXPECT_EQ(rig.FocusRow(), 4);

  // The first Tab reaches column 0 and the second column 1. Space then acts like a click there,
  // and the second Space reverses the direction.
  rig.Key(ListKey::Tab);
  rig.Key(ListKey::Tab);
  rig.Key(ListKey::Space);  // on the header cell of column 1: sorts by it
  EXPECT_EQ(rig.Window().sortKey, 0x1002);
  rig.Key(ListKey::Space);
  EXPECT_EQ(rig.Window().sortKey, 0x1802);
}

TEST(ListSelectionTest, RTypedAsksForTheDetailsOfTheFocusRow) {
  ListViewRig rig(DocKind::VL, 10);
  rig.Key(ListKey::Down);
  rig.view->Char('r');
  rig.surface.RunPosted(*rig.view);
  ASSERT_EQ(rig.surface.rightButtonDowns.size(), 1u);
  // The point handed on is the top of the focus mark on row 1, 2 pixels inside the row, so it maps
  // back to that row.
  EXPECT_EQ(rig.surface.rightButtonDowns[0].y, 20 + 16 + 2);
  EXPECT_EQ(rig.surface.rightButtonDowns[0].keys, 0u);
}

TEST(ListSelectionTest, SelectAllAndDeselectAll) {
  ListViewRig rig(DocKind::VL, 5);
  rig.view->SelectAll();
  EXPECT_EQ(rig.SelectedRows(), Range(0, 4));
  EXPECT_TRUE(rig.view->AnySelected());
  rig.view->DeselectAll();
  EXPECT_TRUE(rig.SelectedRows().empty());
  // Once deselected, the last entry is the plain record number again, with no trace of the
  // selection.
  EXPECT_EQ(rig.view->Document().index[4], 4u);
  // Only the rows area is redrawn; the header does not depend on the selection.
  EXPECT_EQ(rig.surface.invalidations.back().area, (PixelRect{0, 20, 400, 180}));
}

}  // namespace
}  // namespace kemx::test
