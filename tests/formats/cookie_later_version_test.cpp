// Cookie files of the browser's later versions: application version 0x2001,
// 8-byte times and 4-byte domain settings, read by the length of each field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
using test::LaterVersionCookieFields;
using test::Raw;
using test::TextField;
using test::UnsignedField;

constexpr uint32_t kLaterVersion = 0x2001;
constexpr uint64_t kLastSecondOf9999 = 253402300799;
constexpr uint64_t kAfter2106 = (uint64_t{1} << 32) + 1000;  // 2106-02-07 06:44:56 UTC
constexpr uint64_t kIn2011 = 1300000000;                    // 2011-03-13 07:06:40 UTC
constexpr uint64_t kIn2014 = 1400000000;

LoadResult Convert(const Bytes& file) { return ConvertCookies(file, "COOKIES4.DAT", NormalizedTimeZone{}); }

// A file of one domain holding the cookies, in the browser's later layout.
Bytes LaterFile(const Bytes& cookies) {
  return CookieHeaderBytes(kLaterVersion) + DomainHeader("org") + Raw({0x85}) + cookies + Raw({0x85, 0x84, 0x84});
}

Bytes Named(std::string_view name, const Bytes& expiry) {
  return Cookie(TextField(0x10, name) + TextField(0x11, "v") + expiry + UnsignedField(0x13, 0, 8));
}

class CookieLaterVersionTest : public testing::Test {
 protected:
  FormatContext context = [] {
    FormatContext utc;
    utc.dates.zone.timeZoneMode = 1;
    return utc;
  }();
  CookieFormatter formatter{context};

  std::vector<std::string> Column(const LoadResult& result, int column) {
    std::vector<std::string> texts;
    ForEachRecord(result, [&](uint32_t offset) {
      texts.push_back(formatter.ColumnText(Image(result), offset, column).value());
    });
    return texts;
  }
  std::vector<uint64_t> Keys(const LoadResult& result, int column) {
    std::vector<uint64_t> keys;
    ForEachRecord(result, [&](uint32_t offset) {
      keys.push_back(formatter.NumericKey(Image(result), offset, column).value());
    });
    return keys;
  }

 private:
  static ByteSpan Image(const LoadResult& result) { return result->document.image; }
  template <typename Visit>
  void ForEachRecord(const LoadResult& result, Visit visit) {
    EXPECT_TRUE(result.Ok());
    if (!result) return;
    uint32_t offset = 12;
    for (uint32_t record = 0; record < result->document.count; ++record) {
      visit(offset);
      offset += formatter.RecordLength(Image(result), offset).value();
    }
  }
};

TEST_F(CookieLaterVersionTest, TheBrowsersEmptyFileIsADocumentOfNoCookies) {
  for (const uint32_t version : {0x2000u, kLaterVersion}) {
    const LoadResult result = Convert(CookieHeaderBytes(version) + Raw({0x84}));
    ASSERT_TRUE(result.Ok()) << version;
    EXPECT_TRUE(LoadMessages(result).empty());
    EXPECT_EQ(result->document.count, 0u);
    // The image keeps the header it was read with.
    EXPECT_EQ(result->document.image, CookieHeaderBytes(version) + Raw({0xFF, 0x00}));
  }
  test::TempDir dir;
  const std::filesystem::path path = dir.Write("COOKIES4.DAT", CookieHeaderBytes(kLaterVersion) + Raw({0x84}));
  const LoadResult loaded = LoadCookies(path, "COOKIES4.DAT", NormalizedTimeZone{});
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded->document.count, 0u);
}

TEST_F(CookieLaterVersionTest, EightByteTimesShowAndSortAsTheyAre) {
  const LoadResult result =
      Convert(LaterFile(Cookie(LaterVersionCookieFields("last", "1", kLastSecondOf9999, kIn2011)) +
                        Cookie(LaterVersionCookieFields("wide", "2", kAfter2106, 0)) +
                        Cookie(LaterVersionCookieFields("early", "3", kIn2011, kAfter2106))));
  EXPECT_EQ(Column(result, 1),
            (std::vector<std::string>{"12/31/99  23:59:59", "02/07/06  06:44:56", "03/13/11  07:06:40"}));
  EXPECT_EQ(Column(result, 2), (std::vector<std::string>{"03/13/11  07:06:40", "", "02/07/06  06:44:56"}));
  EXPECT_EQ(Keys(result, 1), (std::vector<uint64_t>{kLastSecondOf9999, kAfter2106, kIn2011}));
  EXPECT_EQ(Keys(result, 2), (std::vector<uint64_t>{kIn2011, 0, kAfter2106}));
  // 0x28 and 0xA9 give no letter.
  EXPECT_EQ(Column(result, 3), (std::vector<std::string>{"", "", ""}));
}

// A 4-byte time stays the 32-bit signed time of the old layout: one from
// 2038 on shows empty and sorts by its unsigned value, as before.
TEST_F(CookieLaterVersionTest, TimesOfOtherWidthsAreTheirWholeValues) {
  const uint32_t past2038 = (uint32_t{1} << 31) + 5;
  const LoadResult result = Convert(
      CookieHeaderBytes() + DomainHeader("org") + Cookie(CookieFields("four", "1", static_cast<uint32_t>(kIn2011))) +
      Cookie(CookieFields("signed", "2", past2038)) + Named("three", UnsignedField(0x12, 0x010203, 3)) +
      Named("nine", test::Item(0x12, Bytes(8, 0) + Raw({0x07}))) + Raw({0x84}));
  EXPECT_EQ(Column(result, 1), (std::vector<std::string>{"03/13/11  07:06:40", "", "01/01/70  18:20:51", ""}));
  EXPECT_EQ(Keys(result, 1), (std::vector<uint64_t>{kIn2011, past2038, 0x010203, 0}));
}

TEST_F(CookieLaterVersionTest, DomainSettingsAreReadByValue) {
  const Bytes settings =
      UnsignedField(0x1F, 1, 4) + UnsignedField(0x21, 2, 4) + UnsignedField(0x25, 1, 4) + UnsignedField(0x26, 1, 4);
  const LoadResult result =
      Convert(CookieHeaderBytes(kLaterVersion) + DomainHeader("com") + Raw({0x85}) + DomainHeader("example", settings) +
              Cookie(LaterVersionCookieFields("n", "v", kIn2011)) + Raw({0x85, 0x84}) +
              DomainHeader("net", UnsignedField(0x25, 4, 4)) +
              Cookie(LaterVersionCookieFields("m", "w", kIn2011) + Raw({0xA7, 0x99})) + Raw({0x85, 0x84, 0x84}));
  EXPECT_EQ(Column(result, 3), (std::vector<std::string>{"167", "Ahs"}));
}

TEST_F(CookieLaterVersionTest, AnExpiryPast2106MovesNoOtherTime) {
  const Bytes cookies = Cookie(LaterVersionCookieFields("a", "1", kIn2011)) +
                        Cookie(LaterVersionCookieFields("b", "2", kAfter2106)) +
                        Cookie(LaterVersionCookieFields("c", "3", kIn2014));
  const LoadResult result = Convert(LaterFile(cookies));
  EXPECT_EQ(Keys(result, 1), (std::vector<uint64_t>{kIn2011, kAfter2106, kIn2014}));
  EXPECT_EQ(Keys(result, 2), (std::vector<uint64_t>{0, 0, 0}));
}

struct GroupCase {
  const char* name;
  Bytes cookies;  // under one domain
  std::vector<uint64_t> expiries;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class CookieWideExpiryGroup : public CookieLaterVersionTest, public testing::WithParamInterface<GroupCase> {};

// A zero expiry takes its neighbour's whole value, written in its own width.
TEST_P(CookieWideExpiryGroup, ZeroExpiriesTakeWholeValues) {
  const GroupCase& c = GetParam();
  const LoadResult result = Convert(LaterFile(c.cookies));
  EXPECT_EQ(Keys(result, 1), c.expiries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CookieWideExpiryGroup,
    testing::Values(
        GroupCase{"EightByteZerosAroundAnExpiryPast2106",
                  Named("a", UnsignedField(0x12, 0, 8)) + Named("b", UnsignedField(0x12, kAfter2106, 8)) +
                      Named("c", UnsignedField(0x12, 0, 8)),
                  {kAfter2106, kAfter2106, kAfter2106}},
        GroupCase{"FourByteZeroAfterAnEightByteTime",
                  Named("a", UnsignedField(0x12, kIn2011, 8)) + Named("b", UnsignedField(0x12, 0, 4)),
                  {kIn2011, kIn2011}},
        GroupCase{"EightByteZeroBeforeAFourByteTime",
                  Named("a", UnsignedField(0x12, 0, 8)) + Named("b", UnsignedField(0x12, kIn2014, 4)),
                  {kIn2014, kIn2014}},
        // Too large for four bytes: the largest time they hold.
        GroupCase{"FourByteZeroAfterAnExpiryPast2106",
                  Named("a", UnsignedField(0x12, kAfter2106, 8)) + Named("b", UnsignedField(0x12, 0, 4)),
                  {kAfter2106, 0xFFFFFFFF}},
        GroupCase{"ZeroOfOneByteIsZeroToo",
                  Named("a", UnsignedField(0x12, 0, 1)) + Named("b", UnsignedField(0x12, 200, 8)), {200, 200}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kemx
