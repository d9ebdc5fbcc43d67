/*
 * Pastes clipboard blocks into small visited-links, global history and cookie windows and checks
 * which records are updated, added, refused and selected. A test builds its window in memory,
 * makes a block from a window's own records or from hand-made ones, sends it through the Paste
 * helper and reads the outcome through the index and the formatter. The paste edits the window's
 * document in place, so where a test pastes more than once, each call starts from what the earlier
 * ones left and their order matters.
 */
#include "edit/paste_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Page;

using test::Bytes;
using test::operator+;

// The order is taken by value, so callers may leave it out and the helper can fill in the file
// order key. That key comes from the window's kind and overwrites one set by the caller.
PasteResult Paste(test::EditFixture& into, const std::string& block, EditOrder order = {}) {
  order.fileOrderKey = FileOrderKeyOf(into.document.kind);
  NoProgress progress;
  return PasteRecords(into.document, ByteSpan(reinterpret_cast<const uint8_t*>(block.data()), block.size()), order,
                      *into.formatter, progress);
}

test::EditFixture Links() {
  return test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(test::Concat(test::VisitedLink("http://a/", 100),
                                                                            test::VisitedLink("http://b/", 200))));
}

test::EditFixture History() {
  return test::LoadForEdit(DocKind::GH, test::ToBytes(test::HistoryRecord("A", "http://a/long/page", "100") +
                                                      test::HistoryRecord("B", "http://b/", "200")));
}

// The pasted times equal the held ones, and only a later time counts as a change. So no byte moves
// and no row becomes selected.
TEST(PasteVisitedLinksTest, PastingAWindowIntoItselfChangesNothing) {
  test::EditFixture fixture = Links();
  const Bytes before = fixture.document.image;
  EXPECT_FALSE(Paste(fixture, test::CopyBlock(fixture)).changed);
  EXPECT_EQ(fixture.document.image, before);
  EXPECT_TRUE(test::SelectedRows(fixture.document).empty());
}

TEST(PasteVisitedLinksTest, ALaterTimeUpdatesAndANewUrlIsAppended) {
  test::EditFixture fixture = Links();
  const PasteResult result = Paste(fixture, BuildClipboardBlock({Page("", "http://b/", 500), Page("", "http://a/", 50),
                                                                 Page("Title lost", "http://new/", 7)}));
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(fixture.document.recordCount, 3u);
  EXPECT_EQ(test::ColumnOfRows(fixture, 3), (std::vector<std::string>{"a/", "b/", "new/"}));
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[1] & OffsetMask, 1), 500u);
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[0] & OffsetMask, 1), 100u);
  // The updated row 1 is selected as well as the added row 2; row 0, whose pasted time was too
  // old, is not.
  EXPECT_EQ(test::SelectedRows(fixture.document), (std::vector<uint32_t>{1, 2}));
  // The new record is what the browser writes: 0x02, N + 10, URL field, time field.
  const uint32_t added = fixture.document.index[2] & OffsetMask;
  const Bytes record(fixture.document.image.begin() + added, fixture.document.image.begin() + fixture.document.index[3]);
  // The pasted title leaves no trace: the record equals one built from the URL and the time alone.
  EXPECT_EQ(record, test::VisitedLink("http://new/", 7));
}

TEST(PasteGlobalHistoryTest, TitlesTimesAndPrefixes) {
  test::EditFixture fixture = History();
  // The URL has 36 characters before the run of x and 96 in all. The title made from its first 70
  // therefore ends after 34 of the 60 x.
  const std::string longUrl = "http://visited-links-record.example/" + std::string(60, 'x');
  Paste(fixture, BuildClipboardBlock({
                     Page("", "http://a/", 900),       // a prefix of a held URL: updates that record
                     Page("", "http://b/", 1000000000),  // ten digits never replace three
                     Page("", longUrl, 5),             // no title: the first 70 bytes of the URL
                 }));
  EXPECT_EQ(fixture.document.recordCount, 3u);
  EXPECT_EQ(test::ColumnOfRows(fixture, 2), (std::vector<std::string>{"A", "B", longUrl.substr(0, 70)}));
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[0] & OffsetMask, 1), 900u);
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[1] & OffsetMask, 1), 200u);
  // Row 0 took the time 900 but is not selected. In global history only the appended record is,
  // unlike the visited-links test above, where an updated row is selected too.
  EXPECT_EQ(test::SelectedRows(fixture.document), (std::vector<uint32_t>{2}));
}

TEST(PasteGlobalHistoryTest, TextsThatWouldBreakTheFileAreNotTaken) {
  test::EditFixture fixture = History();
  const std::string size = test::AsText(fixture.document.image);
  // A line feed in the title would give a three-line record a fourth line and shift those after
  // it. The second URL is nine characters and the byte 0x1A, hence the length of 10. Both records
  // are dropped and the window stays as it was.
  EXPECT_FALSE(Paste(fixture, BuildClipboardBlock({Page("two\nlines", "http://x/", 1),
                                                   Page("", std::string("http://y/\x1A", 10), 1)}))
                   .changed);
  EXPECT_EQ(fixture.document.recordCount, 2u);
}

TEST(PasteTest, ABadBlockIsReportedAndBadRecordsEndTheMerge) {
  test::EditFixture fixture = Links();
  EXPECT_EQ(Paste(fixture, std::string("\x0B\0\0\0\x01\0\0\0\0\0\0", 11)).messages,
            Messages{"Clipboard ファイルの読み込みエラー"});
  std::string block = BuildClipboardBlock({Page("", "http://c/", 1), Page("", "http://d/", 1)});
  block[8 + 2 + 9 + 4 + 2 + 1] = 0x7F;  // the second URL claims more bytes than the block holds
  EXPECT_TRUE(Paste(fixture, block).changed);
  EXPECT_EQ(fixture.document.recordCount, 3u);
  // A count beyond what the block holds stops at its end.
  std::string counted = BuildClipboardBlock({Page("", "http://e/", 1)});
  // Bytes 4 and 5 belong to the record count, which now states at least 65535 records where the
  // block has one. That one is still taken.
  counted[4] = '\xFF';
  counted[5] = '\xFF';
  EXPECT_TRUE(Paste(fixture, counted).changed);
  EXPECT_EQ(fixture.document.recordCount, 4u);
}

// Cookies: domain "example" under "com" (with a per-domain setting of value 0,
// whose zero byte must not cut the location text), one path level.
Bytes CookieRecordBytes(std::string_view name, uint32_t expiry, uint32_t lastUse, std::string_view path = "p") {
  using namespace test;
  // Each record brings its own headers and closing bytes, so records can be joined in any number;
  // the Cookies helper then adds just one last 0x84 for the whole file.
  return DomainHeader("com") + Raw({0x85}) + DomainHeader("example", ByteField(0x1F, 0)) + PathHeader(path) +
         Cookie(CookieFields(name, "v", expiry, lastUse)) + Raw({0x85, 0x85, 0x84, 0x84});
}

test::EditFixture Cookies(const Bytes& records) {
  return test::LoadForEdit(DocKind::Co, test::CookieHeaderBytes() + records + test::Raw({0x84}));
}

std::string CookieBlock(const std::vector<Bytes>& records) {
  std::vector<std::string> forms;
  // A cookie's clipboard form is its record bytes unchanged, so the same builder serves for
  // windows and for blocks.
  for (const Bytes& record : records) forms.push_back(test::AsText(record));
  return BuildClipboardBlock(forms);
}

TEST(PasteCookiesTest, PastingAFileIntoItselfChangesNothing) {
  test::EditFixture fixture = Cookies(CookieRecordBytes("a", 10, 5) + CookieRecordBytes("b", 10, 5));
  ASSERT_EQ(fixture.document.recordCount, 2u);
  const Bytes before = fixture.document.image;
  EXPECT_FALSE(Paste(fixture, test::CopyBlock(fixture)).changed);
  EXPECT_EQ(fixture.document.image, before);
}

// Last use decides first, and expiry only breaks a tie: with last use 4 against 5, even an expiry
// of 99 against 10 loses. A full tie also keeps the held cookie, as pasting a file into itself
// shows.
TEST(PasteCookiesTest, TheNewerCopyOfACookieWins) {
  struct Case {
    const char* name;
    uint32_t expiry, lastUse;
    bool replaces;
  } cases[] = {
      {"newer last use", 10, 6, true},
      {"same last use, later expiry", 11, 5, true},
      {"same last use, earlier expiry", 9, 5, false},
      {"older last use", 99, 4, false},
  };
  for (const Case& c : cases) {
    test::EditFixture fixture = Cookies(CookieRecordBytes("a", 10, 5));
    const PasteResult result = Paste(fixture, CookieBlock({CookieRecordBytes("a", c.expiry, c.lastUse)}));
    EXPECT_EQ(result.changed, c.replaces) << c.name;
    EXPECT_EQ(fixture.document.recordCount, 1u) << c.name;
    // Column 2 is the last use. In the case with the later expiry it is 5 before and after, so
    // there only the changed flag tells that the cookie was replaced.
    EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[0] & OffsetMask, 2),
              c.replaces ? c.lastUse : 5u)
        << c.name;
  }
}

TEST(PasteCookiesTest, AShorterNewerCopyLeavesRoomForNewCookies) {
  const auto record = [](std::string_view name, std::string_view value, uint32_t lastUse) {
    using namespace test;
    return DomainHeader("com") + Raw({0x85}) + DomainHeader("example") + PathHeader("p") +
           Cookie(CookieFields(name, value, 1, lastUse)) + Raw({0x85, 0x85, 0x84, 0x84});
  };
  test::EditFixture fixture = Cookies(record("a", "long value", 1));
  // Replacing "long value" by "v" makes the first record nine bytes shorter, and the same merge
  // must then add "b" behind it. Offsets or sizes kept from before the replacement would put "b"
  // in the wrong place.
  const PasteResult result = Paste(fixture, CookieBlock({record("a", "v", 2), record("b", "v", 1)}));
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(test::ColumnOfRows(fixture, 5), (std::vector<std::string>{"a=v", "b=v"}));
}

TEST(PasteCookiesTest, NewCookiesAreFiledByLocationAndSelected) {
  test::EditFixture fixture = Cookies(CookieRecordBytes("a", 10, 5, "b") + CookieRecordBytes("z", 10, 5, "d"));
  // Path "c" falls between the held "b" and "d", and "m" goes behind the cookie already at "b".
  // Alone, "n" would be row 1; with "m" above it, it is row 2, and the selection has to name these
  // final rows.
  Paste(fixture, CookieBlock({CookieRecordBytes("n", 1, 1, "c"), CookieRecordBytes("m", 1, 1, "b")}));
  EXPECT_EQ(test::ColumnOfRows(fixture, 5), (std::vector<std::string>{"a=v", "m=v", "n=v", "z=v"}));
  EXPECT_EQ(test::SelectedRows(fixture.document), (std::vector<uint32_t>{1, 2}));
}

TEST(PasteCookiesTest, LocationsOrderWithoutRegardToCaseButOnlyEqualBytesMerge) {
  // Path "b" then "D": the window is in order once letters compare as lower case.
  test::EditFixture fixture = Cookies(CookieRecordBytes("sid", 10, 5, "b") + CookieRecordBytes("z", 10, 5, "D"));
  // By plain bytes "D" comes before "b" and this window would count as unsorted. Ignoring case
  // sets only the order: "SID" has the later last use, 9 against 5, yet does not replace "sid",
  // because the names differ in their bytes.
  const PasteResult result =
      Paste(fixture, CookieBlock({CookieRecordBytes("SID", 10, 9, "b"), CookieRecordBytes("n", 1, 1, "C"),
                                  CookieRecordBytes("m", 1, 1, "B")}));
  EXPECT_TRUE(result.changed);
  // "SID" is a cookie of its own beside "sid"; "C" files between "b" and "D", "B" before "b".
  EXPECT_EQ(test::ColumnOfRows(fixture, 5), (std::vector<std::string>{"m=v", "sid=v", "SID=v", "n=v", "z=v"}));
  EXPECT_EQ(fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[1] & OffsetMask, 2), 5u);
}

TEST(PasteCookiesTest, FortyCookiesPerLocationAndNoLimitPerWindow) {
  Bytes forty;
  for (int i = 0; i < 40; ++i) forty = forty + CookieRecordBytes("c" + std::to_string(i), 1, 1);
  test::EditFixture full = Cookies(forty);
  ASSERT_EQ(full.document.recordCount, 40u);
  // The location already holds 40 cookies, so one more under the same path is refused, while path
  // "q" is another location and starts its own count.
  EXPECT_FALSE(Paste(full, CookieBlock({CookieRecordBytes("41st", 1, 1)})).changed);
  EXPECT_TRUE(Paste(full, CookieBlock({CookieRecordBytes("elsewhere", 1, 1, "q")})).changed);

  // Real files hold up to 2,464 cookies: a window of 600 or more takes new
  // ones in their places, and newer copies.
  Bytes many;
  // Starting at 1000 keeps four digits in every path, so text order and number order agree from
  // p1000 to p1699. Without that, "p10" would sort before "p2" and the rows expected below would
  // be wrong.
  for (int i = 0; i < 700; ++i) many = many + CookieRecordBytes("c", 1, 1, "p" + std::to_string(1000 + i));
  test::EditFixture window = Cookies(many);
  ASSERT_EQ(window.document.recordCount, 700u);
  EXPECT_TRUE(Paste(window, CookieBlock({CookieRecordBytes("new", 1, 1, "p1500x"), CookieRecordBytes("last", 1, 1, "zz")}))
                  .changed);
  ASSERT_EQ(window.document.recordCount, 702u);
  // Path p1500 is row 500, so "p1500x" is filed right behind it as row 501. "zz" follows
  // everything, and after 700 held cookies and one insertion its row is 701.
  EXPECT_EQ(test::SelectedRows(window.document), (std::vector<uint32_t>{501, 701}));
  EXPECT_EQ(test::ColumnOfRows(window, 5)[501], "new=v");
  // Last use 2 beats the held 1 at p1007, so that cookie is replaced where it stands and the count
  // stays at 702.
  EXPECT_TRUE(Paste(window, CookieBlock({CookieRecordBytes("c", 1, 2, "p1007")})).changed);
  EXPECT_EQ(window.document.recordCount, 702u);
}

// The same location as CookieRecordBytes, without the domain's setting and
// with a 0x85 after "example", as a cookies.txt import files it.
Bytes ImportedCookieBytes(std::string_view name, uint32_t expiry, uint32_t lastUse, std::string_view path = "p") {
  using namespace test;
  return DomainHeader("com") + Raw({0x85}) + DomainHeader("example") + Raw({0x85}) + PathHeader(path) +
         Cookie(CookieFields(name, "v", expiry, lastUse)) + Raw({0x85, 0x85, 0x84, 0x84});
}

TEST(PasteCookiesTest, ALocationIsMatchedByItsHeadersNamesAndKeepsTheWindowsHeaders) {
  using namespace test;
  // Must match what CookieRecordBytes writes before its cookie, since each record is compared with
  // it from the first byte on.
  const Bytes heldHeaders =
      DomainHeader("com") + Raw({0x85}) + DomainHeader("example", ByteField(0x1F, 0)) + PathHeader("p");
  struct Case {
    const char* what;
    Bytes pasted;
    uint32_t records;
    bool changed;
  } cases[] = {
      {"an older copy", ImportedCookieBytes("a", 10, 4), 1, false},
      {"a newer copy", ImportedCookieBytes("a", 10, 6), 1, true},
      {"a new cookie", ImportedCookieBytes("b", 10, 5), 2, true},
  };
  for (const Case& c : cases) {
    test::EditFixture fixture = Cookies(CookieRecordBytes("a", 10, 5));
    EXPECT_EQ(Paste(fixture, CookieBlock({c.pasted})).changed, c.changed) << c.what;
    // The loop below reads one index entry past its last row, so it may run only if the count is
    // right.
    ASSERT_EQ(fixture.document.recordCount, c.records) << c.what;
    for (uint32_t row = 0; row < c.records; ++row) {
      const uint32_t offset = fixture.document.index[row] & OffsetMask;
      // The record ends where the next index entry begins; for the last row that entry is the end
      // of the data.
      const Bytes record(fixture.document.image.begin() + offset,
                         fixture.document.image.begin() + (fixture.document.index[row + 1] & OffsetMask));
      // The domain's setting stays: the state shows it, the headers are the window's.
      EXPECT_EQ(fixture.formatter->ColumnText(fixture.document.Image(), offset, 3), "0") << c.what;
      // std::equal with three iterators reads as many bytes from the record as heldHeaders has, so
      // the record must be at least that long.
      EXPECT_TRUE(std::equal(heldHeaders.begin(), heldHeaders.end(), record.begin())) << c.what;
    }
  }
}

TEST(PasteCookiesTest, ACopyPastTheNewCookiesPlaceIsStillFound) {
  // The browser's own order is not sorted: "q" before "b".
  test::EditFixture fixture = Cookies(CookieRecordBytes("x", 10, 5, "q") + CookieRecordBytes("a", 10, 5, "b"));
  // Sorted by path, "b" would go before "q", at row 0, but the held copy is at row 1. A search
  // that stopped at the sorted place would miss it and add a second "a". Last use 4 is older than
  // 5 and changes nothing; 6 then replaces the cookie without moving it.
  EXPECT_FALSE(Paste(fixture, CookieBlock({CookieRecordBytes("a", 10, 4, "b")})).changed);
  EXPECT_TRUE(Paste(fixture, CookieBlock({CookieRecordBytes("a", 10, 6, "b")})).changed);
  EXPECT_EQ(test::ColumnOfRows(fixture, 5), (std::vector<std::string>{"x=v", "a=v"}));
}

TEST(PasteCookiesTest, ACacheWindowTakesNothing) {
  test::EditFixture fixture = Links();
  // The kind is changed only after loading, so records and formatter are still those of visited
  // links, while the Paste helper takes its file order key from the new kind.
  fixture.document.kind = DocKind::Ca;
  EXPECT_FALSE(Paste(fixture, test::CopyBlock(Links())).changed);
}

}  // namespace
}  // namespace kemx
