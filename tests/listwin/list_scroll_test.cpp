/*
 * Checks scrolling, focus movement and resizing of the list view through the requests a window
 * would send it. Each test drives the view with keys, scroll requests or sizes, then compares the
 * window state with what the fake surface recorded: scroll positions, ranges, scrolled areas and
 * tile requests. The focused record is topRow plus focusRowOffset, so scrolling the view alone
 * also changes the focused record. Unless a test resizes it, the client is 400 by 180 with 10
 * whole rows, and the last top row is the record count minus 10 plus 1, but never below 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

// Called after each step of the longer sequences, so that a bad intermediate state is caught even
// if the final one is right. An empty list has no valid focus row, hence the condition on
// recordCount.
void ExpectInvariants(const ListViewRig& rig) {
  const ListWindow& w = rig.Window();
  EXPECT_GE(w.topRow, 0);
  EXPECT_LE(w.topRow, w.maxTopRow);
  EXPECT_GE(w.focusRowOffset, 0);
  if (w.recordCount > 0) {
    EXPECT_LT(w.topRow + w.focusRowOffset, static_cast<int32_t>(w.recordCount));
  }
}

// The focus advances 10 rows per page, but after the first page the top row advances only 9: 10,
// 19, 28 and so on. The focus therefore sinks one row in the window each time, which is the offset
// i checked in the loop. The last page is cut off at top row 91 and record 99.
TEST(ListScrollTest, PageDownAndBackUpThroughAHundredRows) {
  ListViewRig rig(DocKind::VL, 100);  // 10 whole rows visible
  ASSERT_EQ(rig.Window().maxTopRow, 91);

  std::vector<int32_t> down;
  for (int i = 0; i < 10; ++i) {
    rig.Key(ListKey::PageDown);
    ExpectInvariants(rig);
    down.push_back(rig.FocusRow());
    if (i < 9) {
      EXPECT_EQ(rig.Window().focusRowOffset, i) << i;
    }
  }
  EXPECT_EQ(down, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 99}));
  EXPECT_EQ(rig.Window().topRow, 91);
  EXPECT_EQ(rig.surface.vPos, 91);

  std::vector<int32_t> up;
  // The bound of 30 only keeps the loop finite should paging up get stuck; normally it ends when
  // both the top row and the focus reach 0.
  for (int i = 0; i < 30 && !(rig.Window().topRow == 0 && rig.FocusRow() == 0); ++i) {
    rig.Key(ListKey::PageUp);
    ExpectInvariants(rig);
    up.push_back(rig.FocusRow());
  }
  // Must stop the test if it fails, as the next line takes an iterator 4 entries in.
  ASSERT_GE(up.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(up.begin(), up.begin() + 4), (std::vector<int32_t>{90, 81, 72, 63}));
  EXPECT_EQ(up.back(), 0);
  EXPECT_EQ(rig.Window().topRow, 0);
  for (size_t i = 1; i < up.size(); ++i) EXPECT_LT(up[i], up[i - 1]);
}

TEST(ListScrollTest, ThumbTrackingScrollsInStepsOfTheScrollScale) {
  ListViewRig rig(DocKind::VL, 50000);
  ASSERT_EQ(rig.Window().scrollScale, 4);
  EXPECT_EQ(rig.surface.vRange, (50000 - 10 + 1) / 4);
  rig.surface.cursor = {390, 70};  // on the scroll bar, over the fourth row
  struct Case {
    int thumb;
    int32_t topRow;
  };
  for (const Case& c : {Case{1, 4}, Case{100, 400}, Case{12497, 49988}, Case{0, 0}}) {
    rig.view->VScroll(VScrollRequest::ThumbTrack, c.thumb);
    EXPECT_EQ(rig.Window().topRow, c.topRow) << c.thumb;
    // While the thumb is dragged the focus follows the pointer's height: (70 - 20) / 16 = 3, the
    // same as 70 / 16 - 1. The largest thumb value gives 12497 * 4 = 49988, so the top rows from
    // 49989 to 49991 are out of the thumb's reach.
    EXPECT_EQ(rig.Window().focusRowOffset, 70 / 16 - 1) << c.thumb;
    EXPECT_EQ(rig.surface.vPos, c.thumb);
  }
}

TEST(ListScrollTest, LineKeysAtTheEnds) {
  ListViewRig rig(DocKind::VL, 15);  // maxTopRow 6
  rig.Key(ListKey::Up);
  EXPECT_EQ(rig.Window().topRow, 0);
  EXPECT_EQ(rig.FocusRow(), 0);
  // At the very top not even a scroll by zero is issued.
  EXPECT_TRUE(rig.surface.scrolls.empty());

  struct Step {
    int32_t topRow;
    int32_t focusRow;
  };
  // Down moves the focus to the last whole row, then the view; on the last
  // record the view still scrolls one line until maxTopRow, then nothing moves.
  const std::vector<Step> steps = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8},
                                   {0, 9}, {1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 14}, {6, 14}};
  // From {5, 14} to {6, 14} the focused record stays and its offset drops from 9 to 8, because the
  // view moved up beneath it.
  for (size_t i = 0; i < steps.size(); ++i) {
    rig.Key(ListKey::Down);
    EXPECT_EQ(rig.Window().topRow, steps[i].topRow) << i;
    EXPECT_EQ(rig.FocusRow(), steps[i].focusRow) << i;
    ExpectInvariants(rig);
  }
}

TEST(ListScrollTest, ControlDownScrollsTheViewUnderTheFocusUntilTheEnd) {
  ListViewRig rig(DocKind::VL, 100);
  rig.Key(ListKey::Down, {PhysicalKey::Control});
  EXPECT_EQ(rig.Window().topRow, 1);
  // The offset within the window stays 0 while the row under it changes, so the focused record
  // becomes 1.
  EXPECT_EQ(rig.Window().focusRowOffset, 0);
  EXPECT_EQ(rig.FocusRow(), 1);
  ASSERT_EQ(rig.surface.scrolls.size(), 1u);
  EXPECT_EQ(rig.surface.scrolls[0].dy, -16);
  // The header, 0 to 20, is left out of the scrolled area, or it would move along with the rows.
  EXPECT_EQ(rig.surface.scrolls[0].area, (PixelRect{0, 20, 400, 180}));

  rig.Key(ListKey::End, {PhysicalKey::Control});
  EXPECT_EQ(rig.Window().topRow, 91);
  EXPECT_EQ(rig.FocusRow(), 99);
  // Brings the focus to record 98 without moving the view, which leaves one record for the next
  // key to move to.
  rig.Key(ListKey::Up);
  rig.Key(ListKey::Down, {PhysicalKey::Control});  // at maxTopRow the focus moves instead
  EXPECT_EQ(rig.Window().topRow, 91);
  EXPECT_EQ(rig.FocusRow(), 99);
  rig.Key(ListKey::Home, {PhysicalKey::Control});
  EXPECT_EQ(rig.Window().topRow, 0);
  EXPECT_EQ(rig.FocusRow(), 0);
}

TEST(ListScrollTest, ShrinkingTheWindowKeepsTheFocusRowAsTheLastVisibleRow) {
  ListViewRig rig(DocKind::VL, 100);
  for (int i = 0; i < 9; ++i) rig.Key(ListKey::Down);
  ASSERT_EQ(rig.FocusRow(), 9);
  // Leaves 5 whole rows. The offset is cut from 9 to 4 and the top row raised by the same 5, so
  // record 9 stays focused; the last top row grows to 100 - 5 + 1 = 96.
  rig.Resize(400, 20 + 5 * 16);
  EXPECT_EQ(rig.FocusRow(), 9);
  EXPECT_EQ(rig.Window().focusRowOffset, 4);
  EXPECT_EQ(rig.Window().topRow, 5);
  EXPECT_EQ(rig.Window().maxTopRow, 96);
  EXPECT_EQ(rig.Window().focusRect.top, 20 + 4 * 16 + 2);
  ExpectInvariants(rig);
}

TEST(ListScrollTest, AShortListHasNoVerticalRange) {
  ListViewRig rig(DocKind::VL, 5);
  EXPECT_EQ(rig.Window().maxTopRow, 0);
  EXPECT_EQ(rig.surface.vRange, 0);
  rig.Key(ListKey::PageDown);
  EXPECT_EQ(rig.Window().topRow, 0);
  // A page down in a list that fits moves just the focus, to the last record.
  EXPECT_EQ(rig.FocusRow(), 4);
}

TEST(ListScrollTest, HorizontalRequestsStayInsideTheRange) {
  ListViewRig rig(DocKind::VL, 10);  // 188 units of columns, 50 visible: hScrollMax 181
  ASSERT_EQ(rig.Window().hScrollMax, 181);
  struct Case {
    ListKey key;
    bool control;
    int32_t pos;
  };
  // Each case starts where the previous one ended. With Control a key moves by the page of 43
  // units: 1 + 43 = 44 and 181 - 43 = 138.
  const Case cases[] = {{ListKey::Left, false, 0},   {ListKey::Right, false, 1}, {ListKey::Right, true, 44},
                        {ListKey::End, false, 181},  {ListKey::Right, false, 181}, {ListKey::Left, true, 138},
                        {ListKey::Home, false, 0}};
  for (const Case& c : cases) {
    if (c.control)
      rig.Key(c.key, {PhysicalKey::Control});
    else
      rig.Key(c.key);
    EXPECT_EQ(rig.Window().hScrollPos, c.pos);
    EXPECT_EQ(rig.surface.hPos, c.pos);
  }
  rig.surface.ClearRecords();
  rig.view->HScroll(HScrollRequest::ThumbTrack, 50);  // the view jumps only when the thumb is released
  EXPECT_EQ(rig.Window().hScrollPos, 0);
  rig.view->HScroll(HScrollRequest::ThumbPosition, 50);
  EXPECT_EQ(rig.Window().hScrollPos, 50);
  ASSERT_EQ(rig.surface.scrolls.size(), 1u);
  // The scroll is in pixels and opposite in sign: 50 units of 8 pixels to the left.
  EXPECT_EQ(rig.surface.scrolls[0].dx, -50 * 8);
}

TEST(ListScrollTest, AutomaticTilingOnRestoreAndMinimise) {
  struct Case {
    const char* name;
    int autoTile;
    SizeType before;
    SizeType now;
    bool active;
    bool pending;
    std::vector<TileDirection> requests;
  };
  const Case cases[] = {
      {"restored from maximised", 1, SizeType::Maximised, SizeType::Restored, true, false, {TileDirection::Horizontal}},
      {"minimised, side by side", 2, SizeType::Restored, SizeType::Minimised, true, false, {TileDirection::Vertical}},
      {"restored again", 1, SizeType::Restored, SizeType::Restored, true, false, {}},
      {"maximised", 1, SizeType::Restored, SizeType::Maximised, true, false, {}},
      {"not the active child", 1, SizeType::Maximised, SizeType::Restored, false, false, {}},
      {"a request waits", 1, SizeType::Maximised, SizeType::Restored, true, true, {}},
      {"tiling off", 0, SizeType::Maximised, SizeType::Restored, true, false, {}},
  };
  for (const Case& c : cases) {
    RigOptions options;
    options.settings.docTile = c.autoTile;
    ListViewRig rig(DocKind::VL, 10, options);
    // Only sets the previous size type. Its records are then cleared, and the active and pending
    // states set after it, so that the requests compared below come from the second Size alone.
    rig.view->Size(c.before, 400, 180);
    rig.surface.ClearRecords();
    rig.surface.activeChild = c.active;
    rig.surface.tilePending = c.pending;
    rig.view->Size(c.now, 400, 180);
    EXPECT_EQ(rig.surface.tileRequests, c.requests) << c.name;
    // The type is remembered even where no tiling is requested; otherwise the next transition
    // would be judged from a stale state.
    EXPECT_EQ(rig.Window().lastSizeType, c.now) << c.name;
  }
}

TEST(ListScrollTest, FontChangeLaysTheWindowOutAgainWithTheNewMetrics) {
  ListViewRig rig(DocKind::VL, 100);
  // Doubles the line height to 32, so 160 / 32 = 5 rows fit and the last top row becomes 96.
  rig.view->SetMetrics({20, 32, 8, 16});
  rig.view->FontChanged(SizeType::Restored);
  EXPECT_EQ(rig.Window().maxTopRow, 91);  // nothing happens before the posted size arrives
  rig.surface.RunPosted(*rig.view);
  EXPECT_EQ(rig.Window().maxTopRow, 96);
}

}  // namespace
}  // namespace kemx::test
