/*
 * Checks what ListView::Paint returns and what it causes: the header cells, the text cells, the
 * focus mark and messages to the sink. The view runs on fakes, so a test sets rows, scroll
 * position or formatter failures, paints an area and inspects the returned plan. Cells come column
 * by column, and the formatter's call count shows that no text outside the area is asked for. The
 * file tests need two steps in order, since CheckFileOnActivation only notes a missing or changed
 * file and the next Paint reports it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "formats/kind_tables.h"
#include "shell/file_helpers.h"
#include "support/list_view_rig.h"
#include "support/temp_dir.h"

namespace kemx::test {
namespace {

// The view is built by hand here instead of through the rig, so that its state before the very
// first paint can be observed.
TEST(ListPaintTest, TheFirstPaintPutsTheFocusMarkOnRowZero) {
  FakeListSurface surface;
  FakeListFormatter formatter;
  Settings settings;
  RecordingSink sink;
  NoProgress progress;
  ListViewSource source;
  source.document = MakeListDocument(DocKind::VL, 3);
  ListView view(std::move(source), formatter, settings, kRigMetrics, {surface, sink, progress});
  EXPECT_FALSE(view.Window().focusShown);

  const PaintPlan plan = view.Paint({0, 0, 300, 100});
  ASSERT_TRUE(plan.focusMark.has_value());
  // The mark spans the width of the painted area, 300, and sits 2 inside row 0, which runs from 20
  // to 36.
  EXPECT_EQ(plan.focusMark->rect, (PixelRect{0, 22, 300, 34}));
  EXPECT_EQ(plan.focusMark->mode, FocusMode::Row);
  EXPECT_EQ(view.Paint({0, 0, 500, 100}).focusMark->rect.right, 300);  // only the first paint places it
}

TEST(ListPaintTest, PaintingFormatsOnlyTheCellsOfTheArea) {
  struct Case {
    const char* name;
    uint32_t records;
    int thumb;
    PixelRect area;
    int calls;
  };
  // Columns 153, 78, 999, 280: a 400-pixel client shows three of them; 11 rows touch a 180-pixel client.
  const Case cases[] = {
      {"one screen at the top", 100000, 0, {0, 0, 400, 180}, 3 * 11},
      {"one screen in the middle", 100000, 7000, {0, 0, 400, 180}, 3 * 11},
      {"one row band", 100000, 7000, {0, 36, 160, 52}, 2 * 2},
      {"the header alone", 100000, 0, {0, 0, 400, 20}, 3 * 1},
      {"a short list", 4, 0, {0, 0, 400, 180}, 3 * 4},
  };
  for (const Case& c : cases) {
    ListViewRig rig(DocKind::VL, c.records);
    rig.view->VScroll(VScrollRequest::ThumbTrack, c.thumb);
    // Calls made before this point must not count, only those of the paint below.
    rig.formatter.columnTextCalls = 0;
    const PaintPlan plan = rig.view->Paint(c.area);
    // The band from 36 to 52 touches rows offset 1 and 2, as 52 already belongs to the next row,
    // and columns 0 and 1, as 160 is past 153: 2 * 2 calls. The short list is cut to its 4
    // records.
    EXPECT_EQ(rig.formatter.columnTextCalls, c.calls) << c.name;
    EXPECT_EQ(static_cast<int>(plan.cells.size()), c.calls) << c.name;
  }
}

TEST(ListPaintTest, CellsCarryTextSelectionAndAlignment) {
  ListViewRig rig(DocKind::VL, 20);
  // The formatter numbers columns from 1, so 3 is the column with index 2 here, whose cells start
  // at 2 * 11. The text r3c2 below likewise belongs to column index 1.
  rig.formatter.convertedColumn = 3;
  rig.view->VScroll(VScrollRequest::ThumbTrack, 2);
  rig.Select({3});
  const PaintPlan plan = rig.view->Paint({0, 0, 400, 180});
  ASSERT_EQ(plan.headerCells.size(), 3u);
  EXPECT_EQ(plan.headerCells[0].rect, (PixelRect{0, 0, 153, 20}));
  EXPECT_EQ(plan.headerCells[0].title, KindTableOf(DocKind::VL).titles[0]);
  EXPECT_EQ(plan.headerCells[1].flags, kAlignRight);

  // Column-major: column 1 starts after the 11 rows 2..12 of column 0.
  const CellPaint& cell = plan.cells[11 + 1];
  EXPECT_EQ(cell.text, "r3c2");
  EXPECT_TRUE(cell.selected);
  EXPECT_TRUE(cell.rightAligned);
  EXPECT_EQ(cell.cellRect, (PixelRect{153, 36, 231, 52}));
  // Text starts 4 pixels inside the cell on the left; the other edges are those of the cell.
  EXPECT_EQ(cell.textRect, (PixelRect{157, 36, 231, 52}));
  EXPECT_FALSE(plan.cells[11].selected);
  // The gui decodes a converted text with the code page alone.
  EXPECT_FALSE(cell.converted);
  EXPECT_TRUE(plan.cells[2 * 11].converted);
}

TEST(ListPaintTest, AnEmptyListPaintsTheHeaderAndTheBackgroundOnly) {
  ListViewRig rig(DocKind::VL, 0);
  rig.Key(ListKey::End);  // scrolled right: the columns end at x 62
  const PaintPlan plan = rig.view->Paint({0, 0, 400, 180});
  EXPECT_TRUE(plan.cells.empty());
  EXPECT_EQ(rig.formatter.columnTextCalls, 0);
  ASSERT_FALSE(plan.headerCells.empty());
  const HeaderCellPaint& after = plan.headerCells.back();
  // After the last column one untitled header cell fills the rest of the header. It starts at 62,
  // where the columns end, and runs 4 pixels past the area's right edge of 400.
  EXPECT_EQ(after.rect, (PixelRect{62, 0, 404, 20}));
  EXPECT_TRUE(after.title.empty());
  EXPECT_EQ(after.flags, 0);
  ASSERT_TRUE(plan.focusMark.has_value());
  EXPECT_EQ(plan.focusMark->rect.top, 22);
  EXPECT_TRUE(rig.sink.texts.empty());
}

TEST(ListPaintTest, AFormatterWithoutAnAnswerAbandonsThePaintUntilTheNext) {
  ListViewRig rig(DocKind::VL, 10);
  // Five texts are answered and the sixth request fails, inside column 0 with its 10 rows. The
  // header cell of a column is added before its texts, hence one header cell beside five cells.
  rig.formatter.failAfter = 5;
  const PaintPlan broken = rig.view->Paint({0, 0, 2000, 180});
  EXPECT_EQ(broken.cells.size(), 5u);
  EXPECT_EQ(broken.headerCells.size(), 1u);  // no cells of later columns, no cell after the last
  EXPECT_EQ(rig.sink.texts, (std::vector<std::string>{"メモリが不足しています。"}));

  // The failure leaves nothing behind: the next paint delivers all 4 * 10 cells, four titled
  // header cells plus the filler, and no further message.
  rig.formatter.failAfter.reset();
  const PaintPlan whole = rig.view->Paint({0, 0, 2000, 180});
  EXPECT_EQ(whole.cells.size(), 40u);
  EXPECT_EQ(whole.headerCells.size(), 5u);
  EXPECT_EQ(rig.sink.texts.size(), 1u);
}

TEST(ListPaintTest, AMissingFileIsNoticedOnceAfterThePaint) {
  TempDir dir;
  // The path is never written, so the file is missing from the start.
  const auto path = dir.Path() / "VLINK4.DAT";
  RigOptions options;
  options.filePath = path;
  ListViewRig rig(DocKind::VL, 3, options);
  rig.view->CheckFileOnActivation();
  EXPECT_FALSE(rig.Window().fileExists);
  ASSERT_FALSE(rig.surface.invalidations.empty());
  EXPECT_EQ(rig.surface.invalidations.back().erase, Erase::Yes);
  rig.view->Paint({0, 0, 400, 180});
  EXPECT_EQ(rig.sink.texts, (std::vector<std::string>{PathText(path) + "  は削除されています。"}));

  // fileExists is already false, so a second check finds no change and the paint stays silent.
  rig.view->CheckFileOnActivation();
  rig.view->Paint({0, 0, 400, 180});
  EXPECT_EQ(rig.sink.texts.size(), 1u);
}

TEST(ListPaintTest, AChangedFileIsNoticedOncePerChange) {
  TempDir dir;
  const auto path = dir.Write("GLOBAL.DAT", "a\nb\n1\n");
  // The window starts out with the file's real time; any other value would make the first
  // activation report a change. Dereferencing relies on the file having just been written.
  const FileTime loaded = *FileModificationTime(path);
  RigOptions options;
  options.filePath = path;
  options.fileTime = loaded;
  ListViewRig rig(DocKind::GH, 1, options);

  auto touch = [&](int seconds) {
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(seconds));
  };
  auto activateAndPaint = [&] {
    rig.view->CheckFileOnActivation();
    rig.view->Paint({0, 0, 400, 180});
  };
  activateAndPaint();
  EXPECT_TRUE(rig.sink.texts.empty());
  EXPECT_FALSE(rig.Window().changedOnDisk);

  touch(100);
  activateAndPaint();
  // The repeated activation proves that the new time was stored with the notice; otherwise each
  // activation would report the same change again.
  activateAndPaint();
  EXPECT_EQ(rig.sink.texts, (std::vector<std::string>{PathText(path) + "  は変更されています。"}));
  EXPECT_TRUE(rig.Window().changedOnDisk);
  EXPECT_EQ(rig.Window().fileTime, loaded + 100);

  // changedOnDisk is still true here, yet a second message is due: the stored time decides, not
  // the flag.
  touch(100);
  activateAndPaint();
  EXPECT_EQ(rig.sink.texts.size(), 2u);
}

}  // namespace
}  // namespace kemx::test
