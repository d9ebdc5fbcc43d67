/*
 * Checks that deleting the selected records closes the gaps in the image, corrects the index,
 * keeps the window's order and picks a new focus. Each test loads the same ten links, marks rows
 * with Select and calls DeleteSelectedRecords, which changes the document in place.
 * PlaceViewAfterDelete is checked apart, on plain numbers: it turns a focus record and a record
 * count into the scroll position.
 */
#include "edit/delete_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/sort_records.h"
#include "support/edit_documents.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;

// Each URL has one more a than the one before, so the records differ in length and a wrong offset
// shows up. The times fall from 1090 to 1000 in file order, which makes a sort by date meaningful.
test::EditFixture TenLinks() {
  Bytes records;
  for (int i = 0; i < 10; ++i)
    test::AppendTo(records, test::VisitedLink("http://host/" + std::string(i + 1, 'a'), 1000 + 10 * (9 - i)));
  return test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(records));
}

std::vector<std::string> Sites(const test::EditFixture& fixture) { return test::ColumnOfRows(fixture, 3); }

TEST(DeleteRecordsTest, TwoSeparateRunsLeaveTheOtherRecordsWithCorrectedOffsets) {
  test::EditFixture fixture = TenLinks();
  std::vector<std::string> expected = Sites(fixture);
  // Erased from the highest row down, so that the lower row numbers still fit.
  for (int gone : {7, 3, 2}) expected.erase(expected.begin() + gone);
  test::Select(fixture.document, {2, 3, 7});
  NoProgress progress;
  const DeleteResult result = DeleteSelectedRecords(fixture.document, 0, {}, *fixture.formatter, progress);
  EXPECT_TRUE(result.deleted);
  EXPECT_EQ(fixture.document.recordCount, 7u);
  EXPECT_EQ(Sites(fixture), expected);
  // Back to back from the header on, exactly as a file of those seven records.
  uint32_t offset = 12;
  for (uint32_t row = 0; row < 7; ++row) {
    EXPECT_EQ(fixture.document.index[row], offset);
    // A record is a tag byte, a two-byte length with the high byte first, and the data: length
    // bytes 0x01 0x02 mean 258, so the next record starts 261 bytes on.
    offset += 3 + (fixture.document.image[offset + 1] << 8 | fixture.document.image[offset + 2]);
  }
  // The index has one entry more than there are records; the last is the offset where the records
  // end.
  EXPECT_EQ(fixture.document.index[7], offset);
}

TEST(DeleteRecordsTest, NothingSelectedDoesNothing) {
  test::EditFixture fixture = TenLinks();
  const Bytes before = fixture.document.image;
  NoProgress progress;
  EXPECT_FALSE(DeleteSelectedRecords(fixture.document, 0, {}, *fixture.formatter, progress).deleted);
  EXPECT_EQ(fixture.document.image, before);
}

TEST(DeleteRecordsTest, AllSelectedEmptiesTheListAndReportsEachCachedFile) {
  test::EditFixture fixture = TenLinks();
  test::Select(fixture.document, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  std::vector<uint32_t> removed;
  NoProgress progress;
  DeleteSelectedRecords(fixture.document, 4, {}, *fixture.formatter, progress,
                        [&](uint32_t offset, uint32_t) { removed.push_back(offset); });
  EXPECT_EQ(fixture.document.recordCount, 0u);
  EXPECT_EQ(fixture.document.index, RecordIndex{12});
  EXPECT_EQ(removed.size(), 10u);
}

TEST(DeleteRecordsTest, TheFocusGoesToTheNextRecordThatStays) {
  // In the second case eight records stay, rows 0 to 7, so the expected 8 is the record count and
  // not a row. PlaceViewAfterDelete takes a focus equal to the count as no focus record.
  struct Case {
    std::initializer_list<uint32_t> selected;
    uint32_t focusRow;
    uint32_t expectedFocus;
  } cases[] = {
      {{4, 5}, 4, 4},     // old row 6 is now row 4
      {{8, 9}, 8, 8},     // nothing after it stays: the last record
      {{1}, 5, 4},        // an unselected focus row keeps its record
  };
  for (const Case& c : cases) {
    test::EditFixture fixture = TenLinks();
    test::Select(fixture.document, c.selected);
    NoProgress progress;
    const DeleteResult result = DeleteSelectedRecords(fixture.document, c.focusRow, {}, *fixture.formatter, progress);
    EXPECT_EQ(result.focusRecord, c.expectedFocus) << c.focusRow;
    // The focus mark shares the entry with the offset, so it must be gone from every entry
    // afterwards, the end entry included.
    for (uint32_t entry : fixture.document.index) EXPECT_EQ(entry & FocusMarkBit, 0u);
  }
}

TEST(DeleteRecordsTest, ASortedWindowKeepsItsOrder) {
  test::EditFixture fixture = TenLinks();
  NoProgress progress;
  const SortKey byDate = FileOrderKeyOf(DocKind::VL) + 1;  // the file lists dates falling
  ASSERT_TRUE(SortRecords(fixture.document.index, 10, fixture.document.Image(), byDate, *fixture.formatter, progress));
  std::vector<std::string> expected = Sites(fixture);
  // Row 1 counts in the sorted window, not in the file, so the expected list is read after the
  // sort.
  expected.erase(expected.begin() + 1);
  test::Select(fixture.document, {1});
  EditOrder order{byDate, 0, FileOrderKeyOf(DocKind::VL)};
  DeleteSelectedRecords(fixture.document, 0, order, *fixture.formatter, progress);
  EXPECT_EQ(Sites(fixture), expected);
}

TEST(DeleteRecordsTest, TheViewKeepsTheFocusRecordOnItsScreenRow) {
  // The expected values follow from maxTopRow = count - rows + 1, not below 0, and topRow = focus
  // - offset, held between 0 and maxTopRow. For 95 of 100 with offset 2 and 10 rows, 93 is held to
  // 91 and the offset becomes 95 - 91 = 4. For 3 with offset 8, -5 becomes 0 and the offset 3.
  struct Case {
    uint32_t focus, count;
    int32_t offset, rows;
    ViewAfterDelete expected;
  } cases[] = {
      {50, 100, 5, 10, {45, 5, 91}},
      {95, 100, 2, 10, {91, 4, 91}},   // past maxTopRow: the offset grows
      {3, 100, 8, 10, {0, 3, 91}},     // before the top: the offset shrinks
      {7, 7, 3, 10, {0, 6, 0}},        // no focus record: the last one
      {0, 0, 3, 10, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ViewAfterDelete view = PlaceViewAfterDelete(c.focus, c.count, c.offset, c.rows);
    EXPECT_EQ(view.topRow, c.expected.topRow) << c.focus;
    EXPECT_EQ(view.focusRowOffset, c.expected.focusRowOffset) << c.focus;
    EXPECT_EQ(view.maxTopRow, c.expected.maxTopRow) << c.focus;
  }
}

}  // namespace
}  // namespace kemx
