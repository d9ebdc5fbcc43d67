/*
 * Checks how the view catches up when its document is replaced or its file is saved. Replacing the
 * document leaves the window's counts and limits as they were, and RecordsChanged then recomputes
 * the limits and pulls the top row and focus back inside them. Between the two steps a paint may
 * come, which must go by the document and not by the window. ApplySave takes over path, time and
 * sort key from a save result, each under its own condition.
 */
#include <gtest/gtest.h>

#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

// What a paste or a delete leaves: the document with `count` records.
void ReplaceRecords(ListViewRig& rig, uint32_t count) {
  // The window still holds the old recordCount afterwards, so a test calls RecordsChanged itself,
  // or paints before that on purpose.
  rig.view->Document() = MakeListDocument(rig.view->Document().kind, count);
}

TEST(ListRecordsChangedTest, FewerRecordsPullTheViewAndTheFocusBackInsideTheRows) {
  ListViewRig rig(DocKind::VL, 100);  // 10 whole rows visible
  rig.Key(ListKey::End, {PhysicalKey::Control});
  ASSERT_EQ(rig.Window().topRow, 91);
  ASSERT_EQ(rig.FocusRow(), 99);
  rig.surface.ClearRecords();

  ReplaceRecords(rig, 50);
  rig.view->RecordsChanged();

  const ListWindow& w = rig.Window();
  EXPECT_EQ(w.recordCount, 50u);
  EXPECT_EQ(w.maxTopRow, 41);
  EXPECT_EQ(w.topRow, 41);
  // Before the change the focus was 99 - 91 = 8 rows below the top. That offset is kept while the
  // top row drops to 50 - 10 + 1 = 41, so the focus lands on 41 + 8 = 49, the new last record.
  EXPECT_EQ(rig.FocusRow(), 49);
  EXPECT_EQ(w.focusRect.top, w.focusRowOffset * kRigMetrics.lineHeight + kRigMetrics.rowHeight + 2);
  EXPECT_EQ(rig.surface.vRange, 41);
  EXPECT_EQ(rig.surface.vPos, 41);
  ASSERT_FALSE(rig.surface.invalidations.empty());
  EXPECT_EQ(rig.surface.invalidations.back().area, rig.surface.client);
}

TEST(ListRecordsChangedTest, ADeletionPlacementIsAppliedWithinTheLimits) {
  struct Case {
    const char* name;
    uint32_t count;
    RowPlacement placement;
    int32_t topRow;
    int32_t focusRowOffset;
  };
  const Case cases[] = {
      {"as placed", 50, {5, 3}, 5, 3},
      {"beyond the last top row", 50, {60, 2}, 41, 2},
      {"focus beyond the last record", 12, {3, 9}, 3, 8},
      {"no records left", 0, {0, 4}, 0, 0},
  };
  // The top row is limited first, then the focus. With 12 records the last top row is 12 - 10 + 1
  // = 3, and 3 + 9 = 12 is past record 11, so the offset shrinks to 8. With no records both become
  // 0.
  for (const Case& c : cases) {
    ListViewRig rig(DocKind::GH, 100);
    ReplaceRecords(rig, c.count);
    rig.view->RecordsChanged(c.placement);
    EXPECT_EQ(rig.Window().topRow, c.topRow) << c.name;
    EXPECT_EQ(rig.Window().focusRowOffset, c.focusRowOffset) << c.name;
    EXPECT_EQ(rig.Window().recordCount, c.count) << c.name;
  }
}

TEST(ListRecordsChangedTest, ManyMoreRecordsChangeTheScrollScale) {
  ListViewRig rig(DocKind::VL, 10);
  ReplaceRecords(rig, 50000);
  rig.view->RecordsChanged();
  EXPECT_EQ(rig.Window().scrollScale, 4);
  EXPECT_EQ(rig.Window().maxTopRow, 49991);
  // Scroll bar values are divided by the scale, 49991 / 4 = 12497, while maxTopRow stays in rows.
  EXPECT_EQ(rig.surface.vRange, 49991 / 4);
  EXPECT_EQ(rig.Window().topRow, 0);
}

TEST(ListRecordsChangedTest, APaintBeforeTheWindowFollowsReadsOnlyTheRecordsThatExist) {
  ListViewRig rig(DocKind::VL, 8);
  ReplaceRecords(rig, 3);  // the progress of a delete's sort lets a paint in here
  // A view that had 3 records from the start serves as the measure: the window's stale count of 8
  // must not lead the paint past the end of the document.
  ListViewRig three(DocKind::VL, 3);
  EXPECT_EQ(rig.view->Paint(rig.surface.client).cells.size(), three.view->Paint(three.surface.client).cells.size());
}

TEST(ListApplySaveTest, AWrittenFileBecomesTheWindowsFile) {
  ListViewRig rig(DocKind::GH, 5, {.filePath = "/profile/GLOBAL.DAT", .fileTime = 100});
  rig.view->SetModified(true);
  // Sets fileExists to false first, so that the save has something to turn back.
  rig.view->CheckFileOnActivation();  // the file of the rig does not exist
  ASSERT_FALSE(rig.Window().fileExists);

  // The time in the result is what marks the file as present; without one, as in the next test,
  // fileExists ends up false.
  rig.view->ApplySave({true, "/saved/GLOBAL.DAT", 200, SortKey{0x2801}});
  EXPECT_FALSE(rig.view->Modified());
  EXPECT_EQ(rig.Window().filePath, "/saved/GLOBAL.DAT");
  EXPECT_EQ(rig.Window().fileTime, 200);
  EXPECT_TRUE(rig.Window().fileExists);
  EXPECT_FALSE(rig.Window().changedOnDisk);
  EXPECT_EQ(rig.Window().sortKey, 0x2801);
}

TEST(ListApplySaveTest, AMissingTargetOrAFailureKeepsTheFile) {
  ListViewRig rig(DocKind::GH, 5, {.filePath = "/profile/GLOBAL.DAT"});
  rig.view->SetModified(true);
  // The write failed, so the document stays modified and keeps its path, but the sort key is taken
  // over regardless of the outcome.
  rig.view->ApplySave({false, "/saved/GLOBAL.DAT", std::nullopt, SortKey{0x2001}});
  EXPECT_TRUE(rig.view->Modified());
  EXPECT_EQ(rig.Window().sortKey, 0x2001);  // the index was sorted all the same
  EXPECT_EQ(rig.Window().filePath, "/profile/GLOBAL.DAT");

  // Written, but with no file time: the modified mark goes, yet the path is not switched to the
  // target.
  rig.view->ApplySave({true, "/saved/GLOBAL.DAT", std::nullopt, std::nullopt});
  EXPECT_FALSE(rig.view->Modified());
  EXPECT_FALSE(rig.Window().fileExists);
  EXPECT_EQ(rig.Window().filePath, "/profile/GLOBAL.DAT");
}

}  // namespace
}  // namespace kemx::test
