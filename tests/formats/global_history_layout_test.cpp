/*
 * Checks how a history file is recognised as having three or four lines per record, and what is
 * reported when it fits neither. GlobalHistoryLayoutCheck walks the bytes, and its Outcome gives
 * the count, the layout, and an error offset or a no-lines mark. One table of small files goes
 * through CheckVisitedOrHistory and then, byte by byte, through the check itself; a last test
 * compares a walk in parts with a single walk. A file fitting both layouts counts as three-line,
 * and a damaged one is reported where the walk that read further stopped.
 */
#include "formats/global_history/global_history_layout_check.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "formats/record_file_loader.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::FourLineHistoryRecord;
using test::HistoryRecord;

// Title and path differ so that a message shows which one it used: read errors name the title, the
// no-lines message names the path.
constexpr std::string_view kTitle = "global_history.dat";
constexpr std::string_view kPath = "/profile/global_history.dat";

// The # flag puts a lower-case 0x in front, so 26 gives 0x1a, while the cookie loader's messages
// have 0X. An offset of 0 would come out as a plain 0.
std::string ReadErrorAt(size_t offset) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%#zx", offset);
  return "global_history.dat ファイルの読み込みエラー @ " + std::string(hex);
}

struct LayoutCase {
  const char* name;
  std::string text;
  std::string message;  // empty: the load succeeds
  // Count and layout are compared only for cases without a message.
  uint32_t count = 0;
  HistoryLayout layout = HistoryLayout::ThreeLines;
};

std::vector<LayoutCase> LayoutCases() {
  const std::string visit =
      FourLineHistoryRecord("Welcome to Opera", "http://www.opera.com/portal/", "1384209922", "-1");
  const std::string popular =
      FourLineHistoryRecord("Fr\xC3\xA9ttir - mbl.is", "http://www.mbl.is/", "1384210709", "2419778");
  const std::string damaged = visit + popular + HistoryRecord("Broken", "http://x.example/", "1384210710") + "x1\n";
  // The last fourth line has its digits but no end, so the error offset is the file's size, one
  // past the last byte.
  const std::string noFinalLineFeed = visit + popular.substr(0, popular.size() - 1);
  // A sign needs a digit after it: the error lies on the line feed behind the minus, not on the
  // minus.
  const std::string signOnly = visit + HistoryRecord("Signed", "http://s.example/", "1") + "-\n";
  // A carriage return does not end a line here; the error lies on it, two bytes before the end of
  // the file.
  const std::string carriageReturn = visit + HistoryRecord("CR", "http://c.example/", "1") + "-1\r\n";
  // Digits where the four-line walk wants them: it fits both layouts and stays three-line.
  const std::string both = HistoryRecord("T", "u:", "1") + HistoryRecord("-5", "u:", "2") +
                           HistoryRecord("7", "8", "3") + HistoryRecord("t", "9", "4");
  // Three good three-line records, then a time line that is no number: the three-line walk read further.
  const std::string threeLineDamaged = HistoryRecord("A", "http://a/", "1") + HistoryRecord("B", "http://b/", "2") +
                                       HistoryRecord("C", "http://c/", "3") + HistoryRecord("D", "http://d/", "4x");
  // The three-line walk takes -1 as its second title and this line as the URL, so both walks stop
  // at the same 0x1A. The escape ends before the t, which is no hex digit.
  const std::string eofMark = visit + "Ti\x1Atle\n";
  // The 12 lines of "both" make four records of three lines with times 1, 2, 3, 4, or three
  // records of four lines with times 1, 7, 9 and fourth lines -5, 8, 4. The expected count of 4
  // shows that the three-line reading wins.
  return {
      {"ThreeLineFileStaysThreeLine",
       HistoryRecord("Title one", "http://a.example/", "1000") +
           HistoryRecord("Title two", "http://b.example/", "2000"),
       "", 2, HistoryLayout::ThreeLines},
      {"FittingBothLayoutsStaysThreeLine", both, "", 4, HistoryLayout::ThreeLines},
      {"FourLineFile", visit + popular, "", 2, HistoryLayout::FourLines},
      {"FourLineFileOfOneRecord", visit, "", 1, HistoryLayout::FourLines},
      {"FourLineNegativeAndEmptyTime", FourLineHistoryRecord("T", "http://t/", "", "-25") + popular, "", 2,
       HistoryLayout::FourLines},
      {"FourLineFileWithADamagedRecord", damaged, ReadErrorAt(damaged.rfind("x1"))},
      {"FourLineFileWithoutFinalLineFeed", noFinalLineFeed, ReadErrorAt(noFinalLineFeed.size())},
      {"FourthLineOfASignAlone", signOnly, ReadErrorAt(signOnly.size() - 1)},
      {"FourthLineEndedByCarriageReturn", carriageReturn, ReadErrorAt(carriageReturn.size() - 2)},
      {"FitsNeitherThreeLineReadFurther", threeLineDamaged, ReadErrorAt(threeLineDamaged.rfind('x'))},
      {"FitsNeitherEofMarkInSecondRecord", eofMark, ReadErrorAt(eofMark.find('\x1A'))},
      {"FitsNeitherNoCompleteRecord", "Title\nhttp://x.example/\n1x\n-1\n",
       "/profile/global_history.dat 内に行がありません。"},
  };
}

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class GlobalHistoryLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(GlobalHistoryLayoutTest, CountLayoutOrMessage) {
  const LayoutCase& c = GetParam();
  const LoadResult result = CheckVisitedOrHistory(test::ToBytes(c.text), true, kTitle, kPath, 0);
  if (!c.message.empty()) {
    EXPECT_EQ(LoadMessages(result), Messages{c.message});
    return;
  }
  // The streamed part is evaluated only when the assertion fails, so front() is not called after a
  // successful load.
  ASSERT_TRUE(result.Ok()) << LoadMessages(result).front();
  EXPECT_EQ(result->document.count, c.count);
  EXPECT_EQ(result->document.historyLayout, c.layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalHistoryLayoutTest, testing::ValuesIn(LayoutCases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The loader checks while it reads; any split of the file ends as one walk over it.
TEST(GlobalHistoryLayoutCheckTest, ByteByByteMatchesOneWalk) {
  for (const LayoutCase& c : LayoutCases()) {
    const test::Bytes bytes = test::ToBytes(c.text);
    GlobalHistoryLayoutCheck whole(bytes);
    whole.Advance(bytes.size());
    GlobalHistoryLayoutCheck pieces(bytes);
    // Advance takes the total number of bytes available so far, not the size of the new piece, so
    // the last call equals the single call made on the other check.
    for (size_t available = 1; available <= bytes.size(); ++available) pieces.Advance(available);
    const RecordCheckOutcome expected = whole.Outcome();
    const RecordCheckOutcome actual = pieces.Outcome();
    EXPECT_EQ(actual.count, expected.count) << c.name;
    EXPECT_EQ(actual.noLines, expected.noLines) << c.name;
    EXPECT_EQ(actual.errorOffset, expected.errorOffset) << c.name;
    EXPECT_EQ(actual.historyLayout, expected.historyLayout) << c.name;
  }
}

// A file held whole is walked in parts on several threads: each damage, wherever it falls against
// the parts' cuts (about every megabyte), ends the walk as one walk over the file ends it.
TEST(GlobalHistoryLayoutCheckTest, WalkInPartsMatchesOneWalk) {
  // Both texts get the same number of records. The growing page numbers vary the record lengths,
  // and i % 7 - 3 gives fourth lines from -3 to 3, with and without a sign.
  std::string three, four;
  for (int i = 0; three.size() < 3'500'000; ++i) {
    three += HistoryRecord("Page " + std::to_string(i), "http://www.example.com/" + std::to_string(i),
                           std::to_string(1041379200 + i));
    four += FourLineHistoryRecord("Page " + std::to_string(i), "http://e.example/" + std::to_string(i),
                                  std::to_string(1041379200 + i), std::to_string(i % 7 - 3));
  }
  std::vector<std::pair<std::string, std::string>> files{{"three", three}, {"four", four}};
  for (const size_t megabyte : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
    for (const size_t shift : {size_t{0}, size_t{1}, size_t{17}, size_t{40}}) {
      const size_t at = std::max<size_t>(megabyte * 1'116'000 + shift, 3);  // near a cut of either file
      // A line feed in place of another byte splits a line in two, which shifts the following
      // lines against the layout; the other values spoil a line without adding one.
      for (const char damage : {'\x1A', '\0', 'x', '\n'}) {
        std::string damaged = three;
        damaged[at] = damage;
        files.emplace_back("three with " + std::to_string(int(damage)) + " at " + std::to_string(at), damaged);
        damaged = four;
        damaged[at] = damage;
        files.emplace_back("four with " + std::to_string(int(damage)) + " at " + std::to_string(at), damaged);
      }
    }
  }
  files.emplace_back("no final line feed", three.substr(0, three.size() - 1));
  // Twelve bytes are the last time's ten digits, its line feed and the URL's line feed, so the
  // file stops in an unfinished second line.
  files.emplace_back("a record cut short", three.substr(0, three.size() - 12));
  // The first line is longer than a part, so the first cut has no line end before it. It also
  // shifts the lines after it by one, which puts a URL where a time is wanted.
  files.emplace_back("one line feed after the first megabyte", std::string(1'500'000, 'a') + "\n" + three);
  for (const auto& [name, text] : files) {
    const test::Bytes bytes = test::ToBytes(text);
    // Both checks keep the record ends because the record indexes are compared below, along with
    // the outcome.
    GlobalHistoryLayoutCheck whole(bytes, RecordEnds::Kept);
    whole.Advance(bytes.size());
    GlobalHistoryLayoutCheck parts(bytes, RecordEnds::Kept);
    parts.AdvanceToEnd(4);
    const RecordCheckOutcome expected = whole.Outcome();
    const RecordCheckOutcome actual = parts.Outcome();
    EXPECT_EQ(actual.count, expected.count) << name;
    EXPECT_EQ(actual.noLines, expected.noLines) << name;
    EXPECT_EQ(actual.errorOffset, expected.errorOffset) << name;
    EXPECT_EQ(actual.historyLayout, expected.historyLayout) << name;
    EXPECT_EQ(parts.TakeRecordIndex(), whole.TakeRecordIndex()) << name;
  }
}

}  // namespace
}  // namespace kemx
