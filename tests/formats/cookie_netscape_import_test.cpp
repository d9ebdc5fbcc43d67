/*
 * Feeds small cookies.txt texts to the import and checks the binary image, the count, the messages
 * and the read-error flag that come back. Most tests go through Import, which runs the whole
 * conversion with a zero bias, so that expiries reach the records unshifted. Results are compared
 * with bytes put together from the support helpers or read back record by record through
 * CookieFormatter, starting at byte 12. The later tests call ImportedExpiry and LibraryLocalTime
 * directly, where time zone settings and the process's own zone decide the result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/cookies/cookie_netscape_import.h"
#include "shell/message_texts.h"
#include "support/cookie_builder.h"
#include "support/scoped_time_zone.h"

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
using test::ScopedTimeZone;
using test::TextField;
using test::TimeField;

// With both biases equal it does not matter which of them the import takes. The bias is in seconds
// and is added to the expiry: -32400 turns 1000000000 into 999967600.
NormalizedTimeZone FixedZone(int32_t bias) {
  NormalizedTimeZone zone;
  zone.timeZoneMode = 1;
  zone.outerBias = bias;
  zone.innerBias = bias;
  return zone;
}

// The title is more than a label for messages: its extension decides whether the text is accepted
// at all, so a test that passes its own needs one ending in .txt to get a document.
LoadResult Import(std::string_view text, std::string_view title = "cookies.txt",
                  const NormalizedTimeZone& zone = FixedZone(0)) {
  return ConvertCookies(Bytes(text.begin(), text.end()), title, zone);
}

// Leaves out the image's last byte, which the expected bytes in these tests do not include. The
// result must hold a document, as it is dereferenced without a check.
Bytes ImageData(const LoadResult& result) {
  const Bytes& image = result->document.image;
  return Bytes(image.begin(), image.end() - 1);
}

std::string ReadError(std::string_view title, size_t offset) {
  char number[24];
  // Zero is written as a bare "0" and other offsets with the prefix, so 58 becomes "0X3A". The
  // buffer has room for the prefix, 16 digits and the terminator.
  std::snprintf(number, sizeof number, offset ? "0X%zX" : "%zX", offset);
  return std::string(title) + " ファイルの読み込みエラー @ " + number;
}

// The record holds what must follow the bytes of CookieHeaderBytes, closing bytes included.
struct HeaderCase {
  const char* name;
  const char* line;
  Bytes record;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class NetscapeHeaders : public testing::TestWithParam<HeaderCase> {};

TEST_P(NetscapeHeaders, LineBecomesOneRecord) {
  const HeaderCase& c = GetParam();
  // The comment and the blank line in front make each case also show that the import starts at the
  // data line and adds nothing to the image for the lines before it.
  const LoadResult result = Import(std::string("# Netscape HTTP Cookie File\n\n") + c.line + "\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  EXPECT_EQ(result->document.count, 1u);
  EXPECT_EQ(ImageData(result), CookieHeaderBytes() + c.record);  // no 0xFF after an import
}

// In these records 0x85 occurs once per domain header and path header, and 0x84 once per domain
// header: ".x.y.z" with "/a/b" has five and three. An address stays one header and is not split at
// its dots. A FALSE subdomain flag together with a TRUE secure flag gives 0x99 and 0x9B, and
// "#HttpOnly_" adds 0xA7 after them; a lower-case "true" does not count as secure.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetscapeHeaders,
    testing::Values(
        HeaderCase{"AddressDomainSecureServerOnly", "10.0.0.1\tFALSE\t/\tTRUE\t1000\tn\tv",
                   DomainHeader("10.0.0.1") + Cookie(CookieFields("n", "v", 1000) + Raw({0x99, 0x9B})) +
                       Raw({0x85, 0x84})},
        HeaderCase{"LabelsLastFirstPathFirstLast", ".x.y.z\tTRUE\t/a/b\tFALSE\t1000\tn\tv",
                   DomainHeader("z") + Raw({0x85}) + DomainHeader("y") + Raw({0x85}) + DomainHeader("x") +
                       PathHeader("a") + PathHeader("b") + Cookie(CookieFields("n", "v", 1000)) +
                       Raw({0x85, 0x85, 0x85, 0x84, 0x84, 0x84})},
        HeaderCase{"SecureFlagOtherThanTrue", "w.org\tTRUE\t/p\ttrue\t1000\tn\tv",
                   DomainHeader("org") + Raw({0x85}) + DomainHeader("w") + PathHeader("p") +
                       Cookie(CookieFields("n", "v", 1000)) + Raw({0x85, 0x85, 0x84, 0x84})},
        HeaderCase{"SingleLabelDomain", "localhost\tTRUE\t/\tFALSE\t1000\tn\tv",
                   DomainHeader("localhost") + Cookie(CookieFields("n", "v", 1000)) + Raw({0x85, 0x84})},
        HeaderCase{"SingleLabelAfterADot", ".intranet\tTRUE\t/\tFALSE\t1000\tn\tv",
                   DomainHeader("intranet") + Cookie(CookieFields("n", "v", 1000)) + Raw({0x85, 0x84})},
        HeaderCase{"HttpOnlyAfterTheOtherFlags", "#HttpOnly_a.com\tFALSE\t/\tTRUE\t1000\tn\tv",
                   DomainHeader("com") + Raw({0x85}) + DomainHeader("a") +
                       Cookie(CookieFields("n", "v", 1000) + Raw({0x99, 0x9B, 0xA7})) + Raw({0x85, 0x84, 0x84})},
        HeaderCase{"ValueWithBlanksAndMarks", "a\tTRUE\t/\tFALSE\t1000\tn\t a \"^#=| b ",
                   DomainHeader("a") + Cookie(CookieFields("n", " a \"^#=| b ", 1000)) + Raw({0x85, 0x84})},
        HeaderCase{"EmptyValue", "a\tTRUE\t/\tFALSE\t1000\tn\t",
                   DomainHeader("a") + Cookie(CookieFields("n", "", 1000)) + Raw({0x85, 0x84})},
        HeaderCase{"FractionalExpiryEndedByCarriageReturn", "a\tTRUE\t/\tFALSE\t1000.9\tn\tv\r",
                   DomainHeader("a") + Cookie(CookieFields("n", "v", 1000)) + Raw({0x85, 0x84})},
        // A session cookie has no expiry field, whether the expiry is empty or 0.
        HeaderCase{"EmptyExpiry", "a\tTRUE\t/\tFALSE\t\tn\tv",
                   DomainHeader("a") + Cookie(TextField(0x10, "n") + TextField(0x11, "v") + TimeField(0x13, 0)) +
                       Raw({0x85, 0x84})},
        HeaderCase{"ZeroExpiry", "a\tTRUE\t/\tFALSE\t0\tn\tv",
                   DomainHeader("a") + Cookie(TextField(0x10, "n") + TextField(0x11, "v") + TimeField(0x13, 0)) +
                       Raw({0x85, 0x84})}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The headers are stored with the last label first, z then y then x, so the formatter has to turn
// the labels round again, while the path components keep their order.
TEST(NetscapeImport, SiteTextReadsLabelsAndComponentsInOrder) {
  const LoadResult result = Import(".x.y.z\tTRUE\t/a/b\tFALSE\t1000\tname\tvalue\n");
  const FormatContext context;
  const CookieFormatter formatter(context);
  EXPECT_EQ(formatter.ColumnText(result->document.image, 12, 4), "x.y.z/a/b/");
  EXPECT_EQ(formatter.ColumnText(result->document.image, 12, 5), "name=value");
}

// Gives lines of one location whose names c000, c001 and so on show their place in the file. With
// the default domain a line is 29 bytes, its CR LF included; a domain too long for the 80-byte
// buffer would be cut off by snprintf together with the rest of the line.
std::string Lines(int count, const char* domain = "a.com") {
  std::string text;
  char line[80];
  for (int i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "%s\tTRUE\t/\tFALSE\t1\tc%03d\tv\r\n", domain, i);
    text += line;
  }
  return text;
}

TEST(NetscapeImport, KeepsEveryCookiePast600) {
  const LoadResult result = Import(Lines(700));
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  ASSERT_EQ(result->document.count, 700u);
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  uint32_t last = 12;
  // All lines share one location, so the records stay in file order and 699 steps from the first
  // one lead to the last.
  for (int i = 0; i < 699; ++i) last += *formatter.RecordLength(image, last);
  EXPECT_EQ(formatter.ColumnText(image, last, 5), "c699=v");
  // The last record must end exactly where the document does, which shows that the lengths add up
  // and that no bytes are left over.
  EXPECT_EQ(last + *formatter.RecordLength(image, last), result->document.size);
}

TEST(NetscapeImport, SkipsCommentAndEmptyLinesAnywhere) {
  // "#HttpOnly" followed by a tab lacks the underscore of the prefix, so it is a comment and not a
  // damaged cookie line. The line of blanks ending in CR LF counts as empty.
  const std::string text = "a.com\tTRUE\t/\tFALSE\t1\tfirst\tv\n"
                           "# a comment between cookies\n\n \t\r\n#\n#HttpOnly\tno prefix\n"
                           "b.com\tTRUE\t/\tFALSE\t1\tsecond\tv\n";
  const LoadResult result = Import(text);
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  EXPECT_FALSE(result->stoppedAtReadError);
  EXPECT_EQ(result->document.count, 2u);
}

struct BadLineCase {
  const char* name;
  std::string badLine;
};

void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }

class NetscapeBadLine : public testing::TestWithParam<BadLineCase> {};

// The bad line stands both between good lines and at the end, so the import must carry on after it
// and still report it a single time. The two good lines in front take 58 bytes, which makes the
// expected offset 0X3A.
TEST_P(NetscapeBadLine, IsSkippedAndReportedOnce) {
  const BadLineCase& c = GetParam();
  const std::string before = Lines(2);
  const std::string after = Lines(1, "after.com");
  const std::string text = before + c.badLine + "\n" + after + c.badLine + "\n";
  const LoadResult result = Import(text, "my.txt");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 3u);
  // Importing the same text without the bad lines must give the same bytes, so a rejected line may
  // not leave a half-written record behind.
  EXPECT_EQ(ImageData(result), ImageData(Import(before + after)));
  EXPECT_EQ(LoadMessages(result), Messages{ReadError("my.txt", before.size())});  // the first bad line's start
  EXPECT_TRUE(result->stoppedAtReadError);  // a command-line save must not take the partial document
}

// Joins one-letter labels with dots, so Labels(3) is "l.l.l". Each label is one level of nesting.
std::string Labels(int count) {
  std::string domain;
  for (int i = 0; i < count; ++i) domain += i ? ".l" : "l";
  return domain;
}

// Each line breaks one rule. Levels are labels plus path components: 30 labels with "/p/q" make
// 32, one more than is accepted. Names and values may have 4096 bytes; an empty name is refused,
// although an empty value is not. The subdomain flag must match in case, and only tabs separate
// fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetscapeBadLine,
    testing::Values(BadLineCase{"EmptyName", "a.com\tTRUE\t/\tFALSE\t1\t\tv"},
                    BadLineCase{"NameOf4097Bytes", "a.com\tTRUE\t/\tFALSE\t1\t" + std::string(4097, 'n') + "\tv"},
                    BadLineCase{"ValueOf4097Bytes", "a.com\tTRUE\t/\tFALSE\t1\tn\t" + std::string(4097, 'v')},
                    BadLineCase{"EmptyDomain", "\tTRUE\t/\tFALSE\t1\tn\tv"},
                    BadLineCase{"EmptyHttpOnlyDomain", "#HttpOnly_\tTRUE\t/\tFALSE\t1\tn\tv"},
                    BadLineCase{"SubdomainFlagCase", "a.com\tTrue\t/\tFALSE\t1\tn\tv"},
                    BadLineCase{"SixFields", "a.com\tTRUE\t/\tFALSE\t1\tn"},
                    BadLineCase{"EightFields", "a.com\tTRUE\t/\tFALSE\t1\tn\tv\tw"},
                    BadLineCase{"BlanksDoNotSplitFields", "a.com TRUE / FALSE 1 n v"},
                    BadLineCase{"ThirtyTwoLabels", Labels(32) + "\tTRUE\t/\tFALSE\t1\tn\tv"},
                    BadLineCase{"ThirtyTwoLevelsWithThePath", Labels(30) + "\tTRUE\t/p/q\tFALSE\t1\tn\tv"}),
    [](const testing::TestParamInfo<BadLineCase>& info) { return std::string(info.param.name); });

// The accepted side of the limits above: 30 labels and one path component make 31 levels, and name
// and value have 4096 bytes each.
TEST(NetscapeImport, ThirtyOneLevelsAndLongestTextsLoad) {
  const std::string name(4096, 'n');
  const LoadResult result = Import(Labels(30) + "\tTRUE\t/p\tFALSE\t1\t" + name + "\t" + name + "\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(LoadMessages(result).empty());
  EXPECT_EQ(result->document.count, 1u);
}

// The line has six fields, which is enough to be taken as the first data line but not as a cookie.
// The conversion therefore succeeds with a document of just its 12 header bytes instead of
// refusing the file.
TEST(NetscapeImport, BadFirstLineReportsOffsetZeroAndLoadsNothing) {
  const LoadResult result = Import("localhost\tFALSE\t/\tFALSE\t0\tn\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 0u);
  EXPECT_EQ(result->document.size, 12u);
  EXPECT_EQ(LoadMessages(result), Messages{"cookies.txt ファイルの読み込みエラー @ 0"});
}

// The image limit, reached by a million lines of 31 levels (a label and 30
// empty ones): each line asks for room for its record and 3 bytes more, and
// one more per label, as the import always asked, in line order. A line that
// does not fit fails the whole import, with no message for the bad line
// before it. The records' sizes are those of each line imported alone.
TEST(NetscapeImport, ImageLimitIsCheckedLineByLine) {
  struct LastLine {
    std::string text;  // its value follows
    uint32_t labels;
  };
  const LastLine deep{"a" + std::string(30, '.') + "\tTRUE\t/\tTRUE\t0\tn\t", 31};
  const LastLine shallow{"b\tTRUE\t/\tTRUE\t0\tn\t", 1};
  // Measures a line by importing it alone and taking off the 12 bytes in front of the records. The
  // value is empty here, so each byte of value added later makes the record one byte longer.
  const auto recordBytes = [](const LastLine& line) {
    const std::string text = line.text + "\n";
    const ByteSpan file(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return static_cast<uint32_t>(ImportNetscapeCookies(file, 0, "cookies.txt", FixedZone(0)).image.size() - 12);
  };
  const auto room = [&](const LastLine& line) { return recordBytes(line) + 3 + line.labels; };
  // Rounding down leaves at least 1000 bytes beyond what the shallow line asks for, so the
  // subtractions of unsigned sizes below do not wrap. The remainder must also stay small enough
  // for the padding to fit in a value of 4096 bytes.
  const uint32_t lines = (kMaxImageSize - 12 - room(shallow) - 1000) / recordBytes(deep);
  // The bad line at offset 0 gives a message, which must survive when everything fits and
  // disappear when the import fails.
  std::string bulk = "bad\n";
  bulk.reserve(lines * (deep.text.size() + 1) + 8000);
  for (uint32_t i = 0; i < lines; ++i) bulk += deep.text + "\n";
  const uint32_t left = kMaxImageSize - 12 - lines * recordBytes(deep);  // 1000 or more above a line's room

  for (const LastLine& last : {shallow, deep}) {
    SCOPED_TRACE(last.labels);
    // The padding makes the line ask for exactly the bytes that are left. The 3 bytes and one per
    // label are asked for but not used, so the document ends that far below the limit: 4 bytes for
    // the shallow line, 34 for the deep one.
    const LoadResult fits = Import(bulk + last.text + std::string(left - room(last), 'v') + "\n");
    ASSERT_TRUE(fits.Ok());
    EXPECT_EQ(fits->document.count, lines + 1);
    EXPECT_EQ(fits->document.size, kMaxImageSize - 3 - last.labels);
    EXPECT_EQ(LoadMessages(fits), Messages{"cookies.txt ファイルの読み込みエラー @ 0"});

    // One more byte of value is one too many. The short line after it would still fit by itself,
    // so this also shows that the import stops there instead of skipping the line that is too
    // large.
    const std::string over = bulk + last.text + std::string(left - room(last) + 1, 'v') + "\n" + shallow.text + "\n";
    const ByteSpan file(reinterpret_cast<const uint8_t*>(over.data()), over.size());
    // Called directly so that the fields of the failed conversion can be checked: nothing partial
    // may remain in them beside the failure.
    const CookieConversion failed = ImportNetscapeCookies(file, 0, "cookies.txt", FixedZone(0));
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(ErrorText(*failed.failure), FormatMessage(text::kOutOfMemory, "cookies.txt"));
    EXPECT_TRUE(failed.image.empty());
    EXPECT_EQ(failed.count, 0u);
    EXPECT_TRUE(failed.messages.empty());
    EXPECT_FALSE(failed.stoppedAtReadError);
  }
}

// "b.com" appears as the first and the fourth line, so a sort that is not stable could swap the
// two. The labels compare from the last one, which puts "a.org" behind both "com" domains.
TEST(NetscapeImport, OrdersRecordsStablyByLocation) {
  const std::string text =
      "b.com\tTRUE\t/\tFALSE\t1\tfirst\tv\n"
      "a.org\tTRUE\t/\tFALSE\t1\tsecond\tv\n"
      "a.com\tTRUE\t/x\tFALSE\t1\tthird\tv\n"
      "b.com\tTRUE\t/\tFALSE\t1\tfourth\tv\n"
      "a.com\tTRUE\t/\tFALSE\t1\tfifth\tv\n";
  const LoadResult result = Import(text);
  ASSERT_EQ(result->document.count, 5u);
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  std::vector<std::string> names;
  for (uint32_t offset = 12; offset < result->document.size; offset += *formatter.RecordLength(image, offset))
    names.push_back(*formatter.ColumnText(image, offset, 5));
  // " com  a" < " com  a x" < " com  b" < " org  a"
  EXPECT_EQ(names, (std::vector<std::string>{"fifth=v", "third=v", "first=v", "fourth=v", "second=v"}));
}

TEST(NetscapeImport, OrderIsThatOfTheComparisonTexts) {
  // The import builds the location texts it sorts by as it writes the
  // headers: they must order as the formatter's own texts do.
  const char* domains[] = {"192.168.0.1", "localhost", ".x.y.z", "\xE3\x81\x82.jp", "a.b", "ab", "a", ".y.z"};
  // A blank inside a component and a byte above ASCII are the difficult ones: blanks also separate
  // the parts of a location text, and 0xFF must sort as 255 and not as a negative char.
  const char* paths[] = {"/", "/a/b/c", "/a", "/a b", "/\xFF"};
  std::string text;
  int serial = 0;
  for (const char* path : paths)
    for (const char* domain : domains)
      text += std::string(domain) + "\tTRUE\t" + path + "\tFALSE\t1\tn" + std::to_string(serial++) + "\tv\n";
  const LoadResult result = Import(text);
  ASSERT_EQ(result->document.count, static_cast<uint32_t>(serial));
  const FormatContext context;
  const CookieFormatter formatter(context);
  const ByteSpan image(result->document.image);
  std::vector<ComparisonText> texts;
  for (uint32_t offset = 12; offset < result->document.size; offset += *formatter.RecordLength(image, offset))
    texts.push_back(*formatter.Comparison(image, offset));
  for (size_t i = 1; i < texts.size(); ++i) {
    const std::string& before = texts[i - 1].location;
    const std::string& after = texts[i].location;
    // std::string compares its characters as unsigned bytes, which is the order the import has to
    // follow.
    EXPECT_LE(before, after) << i;
    if (before == after) {
      // For equal locations the file order must remain. The serial is compared as a number because
      // "n10" would come before "n9" as text.
      EXPECT_LT(std::stoi(texts[i - 1].name.substr(1)), std::stoi(texts[i].name.substr(1))) << i;
    }
  }
}

struct AcceptCase {
  const char* name;
  std::string text;
  const char* title;
  bool accepted;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class NetscapeAcceptance : public testing::TestWithParam<AcceptCase> {};

TEST_P(NetscapeAcceptance, FindsTheFirstDataLine) {
  const AcceptCase& c = GetParam();
  const LoadResult result = Import(c.text, c.title);
  EXPECT_EQ(result.Ok(), c.accepted);
  if (!c.accepted) {
    // A refused file gets the bare message, without title or offset, unlike a bad line inside an
    // accepted one.
    EXPECT_EQ(LoadMessages(result), Messages{"ファイルの読み込みエラー"});
  }
}

const std::string kLine = "a.com\tTRUE\t/\tFALSE\t1\tname\tvalue\n";

// Repeats a comment and a blank line, 32 bytes together, until the size is reached: 5000 asks for
// 157 rounds, so the cookie line appended to it starts at byte 5024.
std::string CommentLines(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "# a comment line of the file\r\n\r\n";
  return text;
}

// The pairs of limits show here: a comment needs its line end within 250 bytes, but an HttpOnly
// line is data and may be longer. A lone CR ends a comment. In the last case 16 bytes remain from
// the first data line on, fewer than the 20 required.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetscapeAcceptance,
    testing::Values(AcceptCase{"UpperCaseExtension", "# c\n \t\r\n" + kLine, "COOKIES.TXT", true},
                    AcceptCase{"OtherExtension", kLine, "cookies.dat", false},
                    AcceptCase{"NoExtension", kLine, "cookies", false},
                    AcceptCase{"OnlyCommentsInFirst5000Bytes", CommentLines(5000) + kLine, "c.txt", false},
                    AcceptCase{"CommentWithoutLineEndWithin250Bytes", "#" + std::string(300, 'x') + "\n" + kLine,
                               "c.txt", false},
                    AcceptCase{"CommentEndedByCarriageReturn", "# c\ra.com\tTRUE\t/\tFALSE\t1\tname\tvalue", "c.txt", true},
                    AcceptCase{"HttpOnlyLineLongerThan250Bytes",
                               "#HttpOnly_a.com\tTRUE\t/\tFALSE\t1\tn\t" + std::string(300, 'v') + "\n", "c.txt", true},
                    AcceptCase{"FewerThan20BytesOfData", "\n\na.b\tTRUE\t/\tF\t1\tn", "c.txt", false}),
    [](const testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

struct ExpiryCase {
  const char* name;
  const char* digits;
  NormalizedTimeZone zone;
  uint32_t expected;
};

void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

// Mode 2 with two different biases, to show which of them the import adds.
NormalizedTimeZone TwoRuleZone(int32_t outer, int32_t inner) {
  NormalizedTimeZone zone = FixedZone(outer);
  zone.timeZoneMode = 2;
  zone.innerBias = inner;
  return zone;
}

class NetscapeExpiry : public testing::TestWithParam<ExpiryCase> {};

TEST_P(NetscapeExpiry, IsShiftedAndLimited) {
  // The cases all have mode 1 or 2, so the expected values do not depend on the zone of the
  // machine that runs them.
  LibraryLocalTime localTime;
  EXPECT_EQ(ImportedExpiry(GetParam().digits, GetParam().zone, localTime), GetParam().expected);
}

// The bias comes first and the limit after it: 2147400000 + 36000 is 2147436000, which is cut to
// 2147433247, and 100 - 32400 becomes 0. An expiry of 0 is left alone whatever the bias, since it
// marks a session cookie. Reading stops at the first character that is not a digit, and a number
// too long for any integer must end at the limit instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetscapeExpiry,
    testing::Values(ExpiryCase{"FixedOffsetAdded", "1000000000", FixedZone(-32400), 1000000000 - 32400},
                    ExpiryCase{"LargerOfTheTwoBiases", "1000000000", TwoRuleZone(18000, 14400), 1000018000},
                    ExpiryCase{"AboveTheLimit", "2147433248", FixedZone(0), 2147433247},
                    ExpiryCase{"PushedAboveTheLimitByTheBias", "2147400000", FixedZone(36000), 2147433247},
                    ExpiryCase{"AboveTheTopBit", "3626384461", FixedZone(-32400), 2147433247},
                    ExpiryCase{"Microseconds", "1474129249000000", FixedZone(0), 2147433247},
                    ExpiryCase{"BeyondAnyWidth", "99999999999999999999999", FixedZone(-86400), 2147433247},
                    ExpiryCase{"FractionDropped", "1463304912.5", FixedZone(0), 1463304912},
                    ExpiryCase{"OnlyTheLeadingDigits", "1.7976931348623157e+308", FixedZone(0), 1},
                    ExpiryCase{"EmptyIsASessionCookie", "", FixedZone(-32400), 0},
                    ExpiryCase{"NoDigitsIsASessionCookie", "-1", FixedZone(-32400), 0},
                    ExpiryCase{"SessionCookieStaysZero", "0", FixedZone(-32400), 0},
                    ExpiryCase{"NeverBelowZero", "100", FixedZone(-32400), 0}),
    [](const testing::TestParamInfo<ExpiryCase>& info) { return std::string(info.param.name); });

TEST(NetscapeExpiry, LibraryLocalTimeDecidesWithoutTimeZoneSettings) {
  const NormalizedTimeZone none;  // mode 0
  {
    // In this notation the sign counts westward, so "JST-9" is nine hours ahead of UTC and the
    // expiry moves back by 32400 seconds.
    const ScopedTimeZone japan("JST-9");
    LibraryLocalTime localTime;
    EXPECT_EQ(ImportedExpiry("1000000000", none, localTime), 1000000000u - 32400);
  }
  {
    // Central Europe: standard time in January, daylight time in July.
    const ScopedTimeZone europe("CET-1CEST,M3.5.0,M10.5.0/3");
    // A new object for each zone, created once the zone is set, so that no answer kept from the
    // previous zone can be used.
    LibraryLocalTime localTime;
    EXPECT_EQ(ImportedExpiry("1200000000", none, localTime), 1200000000u - 3600);  // 2008-01-10
    EXPECT_EQ(ImportedExpiry("1215000000", none, localTime), 1215000000u - 7200);  // 2008-07-02
  }
}

// The library's answer, one call per time, as the import made it before.
int64_t ComposedByTheLibrary(uint32_t time) {
  const auto utc = static_cast<std::time_t>(time);
  std::tm fields{};
  // Splits the time into UTC fields, which mktime then reads as local wall-clock time. One hour
  // east of UTC the result is therefore 3600 seconds smaller.
  gmtime_r(&utc, &fields);
  // gmtime_r sets this field to 0, which would make mktime read summer dates as standard time; -1
  // lets the library decide.
  fields.tm_isdst = -1;
  const std::time_t local = std::mktime(&fields);
  // mktime returns -1 when it cannot give a time, and the input is then kept unshifted.
  return local == static_cast<std::time_t>(-1) ? int64_t{time} : int64_t{local};
}

TEST(LibraryLocalTimeTest, GivesTheLibrarysAnswerForEveryTime) {
  // Two years of every 599th second (all seconds of the hour over time),
  // each followed by the time half a year on, so that the previous call
  // before a wall-clock time that occurs twice comes from either season;
  // across the changes to and from daylight time, a zone whose daylight time
  // is half an hour, one of a half-hour offset, one that skipped a day in
  // 2011 and one of a rule; then times from the whole range at random. The
  // library and the cache are asked in the same order.
  const char* zones[] = {"America/New_York", "Europe/Berlin", "Australia/Lord_Howe", "Asia/Kolkata",
                         "Pacific/Apia", "CET-1CEST,M3.5.0,M10.5.0/3", "UTC"};
  std::vector<uint32_t> times;
  for (uint32_t time = 1293840000; time < 1356998400; time += 599) {  // 2011 and 2012
    times.push_back(time);
    times.push_back(time + 182 * 86400);
  }
  std::mt19937 random(5);
  // The generator starts from a fixed seed and its sequence is set by the standard, so a failure
  // can be repeated with the same times.
  for (int i = 0; i < 20000; ++i) times.push_back(static_cast<uint32_t>(random()));
  for (const char* zone : zones) {
    const ScopedTimeZone scoped(zone);
    std::vector<int64_t> expected;
    // The whole list is answered before the cache is asked at all. Mixing the two would change
    // which call came before each ambiguous time, and with it the library's answer.
    for (const uint32_t time : times) expected.push_back(ComposedByTheLibrary(time));
    LibraryLocalTime localTime;
    size_t differing = 0;
    // The counter goes up for each mismatch, but only the first five are printed, so that a zone
    // that is wrong throughout does not flood the log; the check after the loop shows the total.
    for (size_t i = 0; i < times.size(); ++i)
      if (localTime.Of(times[i]) != expected[i] && ++differing <= 5) ADD_FAILURE() << zone << " at " << times[i];
    EXPECT_EQ(differing, 0u) << zone;
  }
}

}  // namespace
}  // namespace kemx
