// Global histories of three and four lines a record: pasting between them,
// saving them, and the real four-line file of a later browser version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "document/sort_records.h"
#include "edit/paste_records.h"
#include "edit/save_document.h"
#include "formats/byte_compare.h"
#include "formats/record_file_loader.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::FourLineHistoryRecord;
using test::HistoryRecord;

test::EditFixture ThreeLines(const std::string& text) { return test::LoadForEdit(DocKind::GH, test::ToBytes(text)); }

// Three records of four lines make twelve lines, which also split into four records of three, so
// the line count alone does not prove the layout. EXPECT is used because a gtest ASSERT cannot
// stand in a function that returns a value; a wrong layout is recorded and the test runs on.
test::EditFixture FourLines(const std::string& text) {
  test::EditFixture fixture = test::LoadForEdit(DocKind::GH, test::ToBytes(text));
  EXPECT_EQ(fixture.formatter->LinesPerRecord(), 4);
  return fixture;
}

// The window's target: two records, the first with a fourth line of its own.
test::EditFixture FourLineWindow() {
  return FourLines(FourLineHistoryRecord("A", "http://a/long/page", "100", "7") +
                   FourLineHistoryRecord("B", "http://b/", "200", "-1"));
}

// Edits `into` in place and hands back only whether anything changed; messages of the paste are
// dropped. The span views the block's own bytes, so the block has to stay alive during the call.
bool Paste(test::EditFixture& into, const std::string& block) {
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::GH);
  NoProgress progress;
  return PasteRecords(into.document, ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()), order,
                      *into.formatter, progress)
      .changed;
}

std::string Data(const test::EditFixture& fixture) {
  const ListDocument& document = fixture.document;
  // The index has one entry more than there are records, and that last entry gives the end of the
  // record bytes. The mask keeps the offset part of the entry. Comparing the whole image instead
  // would also take in whatever follows the records.
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  return std::string(document.image.begin(), document.image.begin() + end);
}

// Saved oldest first, then loaded again as a list window would.
std::string SaveAndReload(test::EditFixture& fixture, HistoryLayout expectedLayout) {
  const test::TempDir dir;
  const std::filesystem::path target = dir.Path() / "global_history.dat";
  NoProgress progress;
  // The closing 1 asks for ascending dates; the save test below passes -1 and gets the newest
  // first.
  const SaveRequest request{target, "global_history.dat", FileOrderKeyOf(DocKind::GH), 1};
  EXPECT_TRUE(SaveDocument(fixture.document, request, *fixture.formatter, progress).saved.Ok());
  const std::string saved = test::ReadFileText(target);
  const LoadResult again = CheckVisitedOrHistory(test::ToBytes(saved), true, "global_history.dat", "/x", 0);
  EXPECT_TRUE(again.Ok());
  // EXPECT records a failed load but does not stop, so without this guard the failed result would
  // be dereferenced.
  if (again) {
    EXPECT_EQ(again->document.historyLayout, expectedLayout);
  }
  return saved;
}

TEST(PasteBetweenHistoryLayoutsTest, ThreeIntoFourGivesNewRecordsMinusOne) {
  test::EditFixture from = ThreeLines(HistoryRecord("C", "http://c/", "300") + HistoryRecord("", "http://a/", "900"));
  test::EditFixture into = FourLineWindow();
  EXPECT_TRUE(Paste(into, test::CopyBlock(from)));
  // The held record found by its URL's prefix takes the time and keeps its own fourth line.
  EXPECT_EQ(Data(into), FourLineHistoryRecord("A", "http://a/long/page", "900", "7") +
                            FourLineHistoryRecord("B", "http://b/", "200", "-1") +
                            FourLineHistoryRecord("C", "http://c/", "300", "-1"));
  // The file goes by date, not by row: 200, 300, 900. A moves from first to last and takes its "7"
  // along.
  EXPECT_EQ(SaveAndReload(into, HistoryLayout::FourLines),
            FourLineHistoryRecord("B", "http://b/", "200", "-1") +
                FourLineHistoryRecord("C", "http://c/", "300", "-1") +
                FourLineHistoryRecord("A", "http://a/long/page", "900", "7"));
}

// D's "55" and A's "3" have no place in a three-line file; of the pasted A only the time 900
// arrives. A fourth line written here would shift the grouping of every record after it.
TEST(PasteBetweenHistoryLayoutsTest, FourIntoThreeDropsTheFourthLine) {
  test::EditFixture from = FourLines(FourLineHistoryRecord("D", "http://d/", "400", "55") +
                                     FourLineHistoryRecord("A", "http://a/", "900", "3"));
  test::EditFixture into =
      ThreeLines(HistoryRecord("A", "http://a/long/page", "100") + HistoryRecord("B", "http://b/", "200"));
  EXPECT_TRUE(Paste(into, test::CopyBlock(from)));
  EXPECT_EQ(Data(into), HistoryRecord("A", "http://a/long/page", "900") + HistoryRecord("B", "http://b/", "200") +
                            HistoryRecord("D", "http://d/", "400"));
  EXPECT_EQ(SaveAndReload(into, HistoryLayout::ThreeLines),
            HistoryRecord("B", "http://b/", "200") + HistoryRecord("D", "http://d/", "400") +
                HistoryRecord("A", "http://a/long/page", "900"));
}

TEST(PasteBetweenHistoryLayoutsTest, FourIntoFourKeepsEachRecordsFourthLine) {
  test::EditFixture from = FourLines(FourLineHistoryRecord("D", "http://d/", "400", "2419778") +
                                     FourLineHistoryRecord("E", "http://e/", "500", "-1") +
                                     FourLineHistoryRecord("F", "http://f/", "600", "-12"));
  // F is the second record copied, while the second row of the source is E. A paste that looked up
  // fourth lines by row would give F the "-1" of E instead of its own "-12".
  test::Select(from.document, {0, 2});  // the appendices follow the records copied, not the rows
  test::EditFixture into = FourLineWindow();
  EXPECT_TRUE(Paste(into, test::CopyBlock(from, true)));
  EXPECT_EQ(Data(into), FourLineHistoryRecord("A", "http://a/long/page", "100", "7") +
                            FourLineHistoryRecord("B", "http://b/", "200", "-1") +
                            FourLineHistoryRecord("D", "http://d/", "400", "2419778") +
                            FourLineHistoryRecord("F", "http://f/", "600", "-12"));
  // Rows 0 and 1 were there before, so the two appended records are rows 2 and 3, and just these
  // are selected.
  EXPECT_EQ(test::SelectedRows(into.document), (std::vector<uint32_t>{2, 3}));
}

// Records that bring no fourth line the loader would take get "-1": from a
// visited-links window, or with appendices that are cut or no integer.
TEST(PasteBetweenHistoryLayoutsTest, RecordsWithoutAFourthLineOfTheirOwnGetMinusOne) {
  const std::string ownLines = BuildClipboardBlock({test::Page("D", "http://d/", 400)}, {"12"});
  std::string cut = ownLines;
  cut.erase(cut.size() - 2, 1);  // the appendix claims two bytes, one is left
  // The first byte states the block's length as one less than its size. It is lowered with the
  // removed byte so that the block still agrees with itself and only the appendix is short. One
  // byte is enough because this block is far below 256 bytes.
  cut[0] = static_cast<char>(cut.size() - 1);
  // The page is the same in each case and only its appendix varies. "1\n2" taken as it stands
  // would give the record five lines and put every later record out of step.
  const struct {
    const char* name;
    std::string block;
    std::string fourth;
  } cases[] = {
      {"own", ownLines, "12"},
      {"none", BuildClipboardBlock({test::Page("D", "http://d/", 400)}), "-1"},
      {"notAnInteger", BuildClipboardBlock({test::Page("D", "http://d/", 400)}, {"1-2"}), "-1"},
      {"lineFeed", BuildClipboardBlock({test::Page("D", "http://d/", 400)}, {"1\n2"}), "-1"},
      {"empty", BuildClipboardBlock({test::Page("D", "http://d/", 400)}, {""}), "-1"},
      {"cut", cut, "-1"},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh window: in a shared one D would be held after the first case and no
    // later block would add it.
    test::EditFixture into = FourLineWindow();
    EXPECT_TRUE(Paste(into, c.block)) << c.name;
    // A bad fourth line costs only that line. The record itself is still taken and stands last,
    // which is why the end of the data is compared.
    EXPECT_TRUE(Data(into).ends_with(FourLineHistoryRecord("D", "http://d/", "400", c.fourth))) << c.name;
  }
}

// The window's order 300, 100, 200 is neither ascending nor descending, so a save that did not
// sort could not pass. The "5" has to travel with its record from second place to last.
TEST(SaveFourLineHistoryTest, WrittenInTheDateOrderOfItsFileWithFourLines) {
  test::EditFixture fixture = FourLines(FourLineHistoryRecord("c", "http://c/", "300", "-1") +
                                        FourLineHistoryRecord("a", "http://a/", "100", "5") +
                                        FourLineHistoryRecord("b", "http://b/", "200", "-1"));
  const test::TempDir dir;
  NoProgress progress;
  const SaveRequest newestFirst{dir.Path() / "global_history.dat", "global_history.dat", FileOrderKeyOf(DocKind::GH),
                                -1};
  ASSERT_TRUE(SaveDocument(fixture.document, newestFirst, *fixture.formatter, progress).saved.Ok());
  EXPECT_EQ(test::ReadFileText(dir.Path() / "global_history.dat"),
            FourLineHistoryRecord("c", "http://c/", "300", "-1") +
                FourLineHistoryRecord("b", "http://b/", "200", "-1") +
                FourLineHistoryRecord("a", "http://a/", "100", "5"));
}

// The records of a four-line text, in byte order.
std::vector<std::string> SortedRecords(const std::string& text) {
  std::vector<std::string> records;
  size_t start = 0;
  // Counts line feeds and closes a record at every fourth. In "a\nb\nc\nd\n" they are at 1, 3, 5
  // and 7, so the record is the eight bytes from 0 and the next starts at 8. Text after the last
  // full group of four is left out of the result.
  for (size_t lineFeeds = 0, p = 0; (p = text.find('\n', p)) != std::string::npos; ++p)
    if (++lineFeeds % 4 == 0) {
      records.push_back(text.substr(start, p + 1 - start));
      start = p + 1;
    }
  std::sort(records.begin(), records.end());
  return records;
}

const std::filesystem::path kRealHistory =
    std::filesystem::path(KEMX_SHARED_FIXTURES) / "global_history" / "forensics-framework-test.dat";

TEST(RealFourLineHistoryTest, LoadsSortsAndSavesBackByteForByte) {
  if (!std::filesystem::is_regular_file(kRealHistory)) GTEST_SKIP() << kRealHistory << " is absent";
  const std::string file = test::ReadFileText(kRealHistory);
  test::EditFixture fixture = FourLines(file);
  // Stops the test on a wrong count, since the fixed subscripts below, and front and back, are
  // undefined on vectors that are too short.
  ASSERT_EQ(fixture.document.recordCount, 37u);
  const std::vector<std::string> dates = test::ColumnOfRows(fixture, 1);
  EXPECT_EQ(dates.front(), "11/11/13  22:45:18");
  EXPECT_EQ(dates.back(), "11/11/13  22:58:29");
  const std::vector<std::string> titles = test::ColumnOfRows(fixture, 2);
  // The literal is split after \xAD because a hex escape takes in every hex digit that follows,
  // and the "fe" of "feyri" would be read as part of it.
  EXPECT_EQ(titles[4], "Karl Bretaprins f\xC3\xA6r ellil\xC3\xAD" "feyri - mbl.is");  // the UTF-8 bytes of the file
  EXPECT_EQ(titles.back(), "Fr\xC3\xA9ttir - mbl.is");
  EXPECT_EQ(test::ColumnOfRows(fixture, 4)[1], "www.opera.com/portal/startup/?fr=1");

  // The file already runs oldest first, so an ascending save has nothing to move and must return
  // the same bytes.
  EXPECT_EQ(SaveAndReload(fixture, HistoryLayout::FourLines), file);

  // Newest first in the window: the save sorts it back into the file's order.
  NoProgress progress;
  // A failed ASSERT leaves only the lambda, not the test, so the checks after a call still run on
  // the unsorted rows.
  const auto sortBy = [&](SortKey key) {
    ASSERT_TRUE(SortRecords(fixture.document.index, fixture.document.recordCount, fixture.document.Image(), key,
                            *fixture.formatter, progress)
                    .Ok());
  };
  // The sort key is the base key plus the column number: 1 for the date, 2 for the title below.
  // The added bit turns the order round.
  sortBy(FileOrderKeyOf(DocKind::GH) + 1 + kDescendingBit);
  EXPECT_EQ(test::ColumnOfRows(fixture, 1).front(), dates.back());
  EXPECT_EQ(SaveAndReload(fixture, HistoryLayout::FourLines), file);

  // By title, the two pairs of visits in the same second are saved in the
  // window's order, as the order rule says; every record stays whole.
  sortBy(FileOrderKeyOf(DocKind::GH) + 2);
  const std::vector<std::string> sortedTitles = test::ColumnOfRows(fixture, 2);
  EXPECT_TRUE(std::is_sorted(sortedTitles.begin(), sortedTitles.end(), [](const std::string& a, const std::string& b) {
    return CompareTextsIgnoringAsciiCase(a, b) < 0;
  }));
  // Both sides are sorted by bytes because records of the same second may change places in the
  // file; what must match is the set of whole records.
  EXPECT_EQ(SortedRecords(SaveAndReload(fixture, HistoryLayout::FourLines)), SortedRecords(file));
}

}  // namespace
}  // namespace kemx
