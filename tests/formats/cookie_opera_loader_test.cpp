/*
 * Builds Opera cookie files byte by byte, converts them and checks the image, record count and
 * messages that come back. Conversion flattens the nested domain and path levels: a cookie becomes
 * a record that repeats the headers open around it and closes them itself. Several tests then walk
 * the image with CookieFormatter, starting at 12, the length of the file header, and adding each
 * RecordLength to reach the next record. Only the last test goes through a file on disk.
 */
#include <gtest/gtest.h>

#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"
#include "support/cookie_builder.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using test::Cookie;
using test::CookieFields;
using test::CookieHeaderBytes;
using test::DomainHeader;
using test::PathHeader;
using test::Raw;

constexpr uint32_t kLater = 1300000000;

// For tests where the title does not matter; the refusal cases call ConvertCookies directly
// because most of their messages contain it.
LoadResult Convert(const Bytes& file) { return ConvertCookies(file, "COOKIES4.DAT", NormalizedTimeZone{}); }

// Callers assert result.Ok() first, since this dereferences the document. The image holds one byte
// more than document.size, a closing 0, which is checked and cut off so that tests compare the
// data alone.
Bytes ImageData(const LoadResult& result) {
  const Bytes& image = result->document.image;
  EXPECT_EQ(image.size(), result->document.size + 1u);
  EXPECT_EQ(image.back(), 0);
  return Bytes(image.begin(), image.end() - 1);
}

TEST(CookieOperaLoader, TwoDomainsTwoPathsBecomeSelfContainedRecords) {
  const Bytes com = DomainHeader("com");
  const Bytes example = DomainHeader("example");
  const Bytes a = PathHeader("a");
  const Bytes b = PathHeader("b");
  // The first cookie of path a has no expiry: it takes the next one's.
  const Bytes c1 = Cookie(CookieFields("n1", "v1", 0));
  const Bytes c1Filled = Cookie(CookieFields("n1", "v1", kLater));
  const Bytes c2 = Cookie(CookieFields("n2", "v2", kLater));
  const Bytes c3 = Cookie(CookieFields("n3", "v3", 7));
  const Bytes file = CookieHeaderBytes() + com + Raw({0x85}) + example + a + c1 + c2 + Raw({0x85}) + b + c3 +
                     Raw({0x85, 0x85, 0x84, 0x84});

  const LoadResult result = Convert(file);
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  // The file closes path a once, after c2, yet both of its records carry their own 0x85 0x84 0x84
  // for the three open levels. In record3 the second 0x85 is the one the file itself holds after
  // path b's.
  const Bytes record1 = com + Raw({0x85}) + example + a + c1Filled + Raw({0x85, 0x84, 0x84});
  const Bytes record2 = com + Raw({0x85}) + example + a + c2 + Raw({0x85, 0x84, 0x84});
  const Bytes record3 = com + Raw({0x85}) + example + b + c3 + Raw({0x85, 0x85, 0x84, 0x84});
  // The file's last byte is never read as a marker, so the outermost domain
  // is re-opened before the closing 0xFF (beyond the last record).
  const Bytes expected = CookieHeaderBytes() + record1 + record2 + record3 + com + Raw({0x85, 0xFF});
  EXPECT_EQ(ImageData(result), expected);
  EXPECT_EQ(result->document.count, 3u);
  EXPECT_EQ(result->document.kind, DocKind::Co);

  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  uint32_t offset = 12;
  // Each length has to land on the first byte of the next record, as one wrong length would
  // misplace the records after it.
  for (const Bytes* record : {&record1, &record2, &record3}) {
    EXPECT_EQ(formatter.RecordLength(image, offset), record->size());
    offset += static_cast<uint32_t>(record->size());
  }
  // Domains are stored outermost first, com before example, and shown joined in reverse order.
  EXPECT_EQ(formatter.ColumnText(image, 12, 4), "example.com/a/");
  EXPECT_EQ(formatter.ColumnText(image, 12 + static_cast<uint32_t>(record1.size() + record2.size()), 4),
            "example.com/b/");
}

struct ExpiryCase {
  // Becomes the test's suffix as well, so it must be unique within the suite and fit into a C++
  // identifier.
  const char* name;
  Bytes body;  // after the file header and the domain header
  // One value per record, in file order; the number of values is also the expected record count.
  std::vector<uint32_t> expiries;
};

// gtest finds this through argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class CookieExpiryGroupTest : public testing::TestWithParam<ExpiryCase> {};

TEST_P(CookieExpiryGroupTest, ZeroExpiriesTakeTheGroupsTime) {
  const ExpiryCase& c = GetParam();
  const LoadResult result = Convert(CookieHeaderBytes() + DomainHeader("org") + c.body + Raw({0x84}));
  ASSERT_TRUE(result.Ok());
  // Asserted before the walk, which takes one record per expected expiry and dereferences its
  // length.
  ASSERT_EQ(result->document.count, c.expiries.size());
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  uint32_t offset = 12;
  for (const uint32_t expiry : c.expiries) {
    EXPECT_EQ(formatter.NumericKey(image, offset, 1), expiry);
    offset += *formatter.RecordLength(image, offset);
  }
}

// Zeros in front of a group's first time take that time; a zero after a time takes the last one
// seen. With 0, 0, 5, 9, 0 the first two become 5 and the last becomes 9. A path header ends the
// group, so the zero under q finds no time and stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CookieExpiryGroupTest,
    testing::Values(
        ExpiryCase{"ZeroThenTime", Cookie(CookieFields("a", "1", 0)) + Cookie(CookieFields("b", "2", kLater)),
                   {kLater, kLater}},
        ExpiryCase{"TimeThenZero", Cookie(CookieFields("a", "1", kLater)) + Cookie(CookieFields("b", "2", 0)),
                   {kLater, kLater}},
        ExpiryCase{"TwoZerosThenTwoTimes",
                   Cookie(CookieFields("a", "1", 0)) + Cookie(CookieFields("b", "2", 0)) +
                       Cookie(CookieFields("c", "3", 5)) + Cookie(CookieFields("d", "4", 9)) +
                       Cookie(CookieFields("e", "5", 0)),
                   {5, 5, 5, 9, 9}},
        ExpiryCase{"AHeaderStartsANewGroup",
                   PathHeader("p") + Cookie(CookieFields("a", "1", kLater)) + Raw({0x85}) + PathHeader("q") +
                       Cookie(CookieFields("b", "2", 0)) + Raw({0x85}),
                   {kLater, 0}},
        ExpiryCase{"NoZeroChanges", Cookie(CookieFields("a", "1", 3)) + Cookie(CookieFields("b", "2", 4)), {3, 4}}),
    [](const testing::TestParamInfo<ExpiryCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  Bytes file;
  const char* title;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class CookieOperaRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CookieOperaRefusal, FailsWithItsMessage) {
  const RefusalCase& c = GetParam();
  const LoadResult result = ConvertCookies(c.file, c.title, NormalizedTimeZone{});
  EXPECT_FALSE(result.Ok());
  // The whole list is compared, so an additional message would fail the case too.
  EXPECT_EQ(LoadMessages(result), Messages{c.message});
}

// A one-letter domain header takes 7 bytes, so level n starts at 12 + 7 * (n - 1). Three markers
// follow the cookie whatever the depth; ThirtyTwoLevelsLoad shows that levels still open after a
// cookie do not stop the load.
Bytes Nested(int levels) {
  Bytes file = CookieHeaderBytes();
  for (int i = 0; i < levels; ++i) file = file + DomainHeader("d");
  return file + Cookie(CookieFields("n", "v", 1)) + Raw({0x85, 0x84, 0x84});
}

// Offsets in the messages count from the start of the file: its 12-byte header and the 9 bytes of
// com's domain header give 21, 0X15, where the bad item begins. In TruncatedCookie the length
// 0x0040 asks for 64 bytes where one follows. FileEndsInsideALevel reports the end of the file, 21
// + 7 = 28, 0X1C. A file refused for its first bytes gets a message without title or offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, CookieOperaRefusal,
    testing::Values(
        // Header and 0x84 are the browser's empty file; any other short file holds no cookies.
        RefusalCase{"HeaderAlone", CookieHeaderBytes(), "C.DAT", "C.DAT 内にクッキーはありません。"},
        RefusalCase{"ShorterThan14Bytes", CookieHeaderBytes() + Raw({0x85}), "C.DAT", "C.DAT 内にクッキーはありません。"},
        RefusalCase{"ShortTextFile", Bytes(13, 'x'), "C.TXT", "C.TXT 内にクッキーはありません。"},
        RefusalCase{"NeitherHeaderNorText", Bytes(40, 'x'), "C.DAT", "ファイルの読み込みエラー"},
        RefusalCase{"VisitedLinksHeader",
                    Raw({0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02}) + Bytes(20, 0x84),
                    "C.DAT", "ファイルの読み込みエラー"},
        RefusalCase{"ItemOfAnotherKind", CookieHeaderBytes() + DomainHeader("com") + Raw({0x07, 0x00, 0x00, 0x84}),
                    "C.DAT", "C.DAT ファイルの読み込みエラー @ 0X15"},
        RefusalCase{"TruncatedCookie", CookieHeaderBytes() + DomainHeader("com") + Raw({0x03, 0x00, 0x40, 0x10}),
                    "C.DAT", "C.DAT ファイルの読み込みエラー @ 0X15"},
        RefusalCase{"FileEndsInsideALevel", CookieHeaderBytes() + DomainHeader("com") + DomainHeader("x"), "C.DAT",
                    "C.DAT ファイルの読み込みエラー @ 0X1C"},
        // 12 + 32 headers of 7 bytes: the 33rd level starts at 236.
        RefusalCase{"ThirtyThreeLevels", Nested(33), "C.DAT", "C.DAT ファイルの読み込みエラー @ 0XEC"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Counterpart of the ThirtyThreeLevels refusal, with the same builder and one level fewer: a depth
// of 32 is itself allowed.
TEST(CookieOperaLoader, ThirtyTwoLevelsLoad) {
  const LoadResult result = Convert(Nested(32));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 1u);
}

// Found by fuzzing: a cookies.txt line of 31 levels, saved, came back as a
// file of more than 32 open entries, its domains' 0x85 counted as levels.
TEST(CookieOperaLoader, ADomainsEndMarkIsNoLevel) {
  // The 31 domains and x make 32 levels, exactly the limit. Counting each domain's 0x85 as well
  // would give 63 and refuse the file.
  Bytes file = CookieHeaderBytes();
  for (int i = 0; i < 31; ++i) file = file + DomainHeader("d") + Raw({0x85});
  file = file + DomainHeader("x") + Cookie(CookieFields("n", "v", 1)) + Raw({0x85});
  // One 0x84 for each of the 32 levels, plus a last byte that is not read as a marker.
  for (int i = 0; i < 33; ++i) file = file + Raw({0x84});
  const LoadResult result = Convert(file);
  ASSERT_TRUE(result.Ok()) << (LoadMessages(result).empty() ? "" : LoadMessages(result).front());
  EXPECT_EQ(result->document.count, 1u);
}

// Path p is closed before any cookie, which still yields a record: it has the site net/p/ and an
// empty cookie column. The cookie after it lies in net alone and becomes the second record.
TEST(CookieOperaLoader, LevelsClosedWithoutACookieMakeAnEmptyRecord) {
  const Bytes file = CookieHeaderBytes() + DomainHeader("net") + PathHeader("p") + Raw({0x85}) +
                     Cookie(CookieFields("n", "v", 1)) + Raw({0x84, 0x84});
  const LoadResult result = Convert(file);
  ASSERT_TRUE(result.Ok());
  ASSERT_EQ(result->document.count, 2u);
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  EXPECT_EQ(formatter.ColumnText(image, 12, 4), "net/p/");
  EXPECT_EQ(formatter.ColumnText(image, 12, 5), "");
  const uint32_t second = 12 + *formatter.RecordLength(image, 12);
  EXPECT_EQ(formatter.ColumnText(image, second, 5), "n=v");
}

TEST(CookieOperaLoader, EndMarkersOutsideEveryLevelMakeNoRecord) {
  // A record of markers alone would measure 0 bytes and hide every record after it.
  const Bytes cookie = DomainHeader("com") + Cookie(CookieFields("n", "v", 1));
  // The two markers in front come before any header and are dropped. Behind the cookie the first
  // 0x84 closes com, the 0x85 finds no open level and is dropped, and the last 0x84 is not read;
  // so just one 0x84 stands before the 0xFF.
  const LoadResult result = Convert(CookieHeaderBytes() + Raw({0x85, 0x84}) + cookie + Raw({0x84, 0x85, 0x84}));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 1u);
  EXPECT_EQ(ImageData(result), CookieHeaderBytes() + cookie + Raw({0x84, 0xFF}));
}

TEST(CookieLoader, ReadsTheFileAndItsTime) {
  test::TempDir dir;
  const Bytes file = CookieHeaderBytes() + DomainHeader("com") + Cookie(CookieFields("n", "v", 1)) + Raw({0x84});
  const LoadResult loaded = LoadCookies(dir.Write("COOKIES4.DAT", file), "COOKIES4.DAT", NormalizedTimeZone{});
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded->document.fileTime, FileModificationTime(dir.Path() / "COOKIES4.DAT"));
  // Loading from disk must give the same image as converting the same bytes in memory.
  EXPECT_EQ(loaded->document.image, Convert(file)->document.image);

  const LoadResult missing = LoadCookies(dir.Path() / "none.dat", "none.dat", NormalizedTimeZone{});
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(LoadMessages(missing), Messages{"none.dat を開けません"});
}

}  // namespace
}  // namespace kemx
