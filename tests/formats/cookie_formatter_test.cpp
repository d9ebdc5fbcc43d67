#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/cookies/cookie_formatter.h"
#include "support/cookie_builder.h"

namespace kemx {
namespace {

using test::AsText;
using test::ByteField;
using test::Bytes;
using test::operator+;
using test::Cookie;
using test::CookieFields;
using test::DomainHeader;
using test::Item;
using test::PathHeader;
using test::Raw;
using test::TextField;
using test::TimeField;

constexpr uint32_t kTime = 1010000000;  // 2002-01-02 19:33:20 UTC

FormatContext UtcContext() {
  FormatContext context;
  context.dates.zone.timeZoneMode = 1;
  return context;
}

// Records start after a 12-byte image header; offset 0 means "no record".
Bytes InImage(const Bytes& record) { return Bytes(12, 0) + record; }

class CookieFormatterTest : public testing::Test {
 protected:
  FormatContext context = UtcContext();
  CookieFormatter formatter{context};

  std::string Column(const Bytes& image, int column) { return formatter.ColumnText(image, 12, column).value(); }
};

TEST_F(CookieFormatterTest, BrowserRecordWithSettingsAndFlagsBetweenTexts) {
  const Bytes com = DomainHeader("com", ByteField(0x25, 0));
  const Bytes example = DomainHeader("example", ByteField(0x1F, 1) + ByteField(0x21, 0) + ByteField(0x25, 4));
  const Bytes fields = TextField(0x10, "id") + TextField(0x11, "42") + TimeField(0x12, kTime) + TimeField(0x13, 0) +
                       Raw({0x99}) + TextField(0x14, "note") + Raw({0x9B}) + TextField(0x15, "http://c/") +
                       Raw({0xA0}) + TextField(0x16, ".example.com") + TextField(0x17, "/x") + Raw({0xA4}) +
                       TextField(0x18, "80,443");
  const Bytes record = com + Raw({0x85}) + example + PathHeader("x") + Cookie(fields) + Raw({0x85, 0x85, 0x84, 0x84});
  const Bytes image = InImage(record);

  EXPECT_EQ(Column(image, 1), "01/02/02  19:33:20");
  EXPECT_EQ(Column(image, 2), "");
  EXPECT_EQ(Column(image, 3), "614Asotx");
  EXPECT_EQ(Column(image, 4), "example.com/x/");
  EXPECT_EQ(Column(image, 5), "id=42");
  EXPECT_EQ(Column(image, 6), "note");
  EXPECT_EQ(Column(image, 7), "http://c/");
  EXPECT_EQ(Column(image, 8), ".example.com");
  EXPECT_EQ(Column(image, 9), "/x");
  EXPECT_EQ(Column(image, 10), "80,443");
  EXPECT_EQ(formatter.NumericKey(image, 12, 1), kTime);
  EXPECT_EQ(formatter.NumericKey(image, 12, 2), 0u);
  EXPECT_EQ(formatter.NumericKey(image, 12, 3), std::nullopt);
  EXPECT_EQ(formatter.RecordLength(image, 12), record.size());
  EXPECT_EQ(formatter.ClipboardForm(image, 12), AsText(record));

  // The location keeps the headers' extra fields, zero bytes included.
  const ComparisonText comparison = formatter.Comparison(image, 12).value();
  EXPECT_EQ(comparison.location, " " + AsText(Bytes(com.begin() + 6, com.end())) + "  " +
                                     AsText(Bytes(example.begin() + 6, example.end())) + " x");
  EXPECT_EQ(comparison.name, "id");
}

// The later versions mark HttpOnly cookies with 0xA7; 0xA9, whose meaning is
// unknown, and flags never seen give no letter.
TEST_F(CookieFormatterTest, HttpOnlyFlagShowsAsH) {
  const Bytes fields = CookieFields("n", "v", kTime) + Raw({0xA9, 0xA7, 0x9A, 0x99});
  EXPECT_EQ(Column(InImage(DomainHeader("d") + Cookie(fields) + Raw({0x85, 0x84})), 3), "hs");
}

TEST_F(CookieFormatterTest, CookiesOfOneLocationDifferByTheirWholeNames) {
  const Bytes location = DomainHeader("com", ByteField(0x1F, 0)) + Raw({0x85}) + DomainHeader("a");
  const Bytes first = InImage(location + Cookie(CookieFields("one", "1", kTime)) + Raw({0x85, 0x84, 0x84}));
  const Bytes second = InImage(location + Cookie(CookieFields("two", "2", kTime)) + Raw({0x85, 0x84, 0x84}));
  const ComparisonText a = formatter.Comparison(first, 12).value();
  const ComparisonText b = formatter.Comparison(second, 12).value();
  EXPECT_EQ(a.location, b.location);
  EXPECT_EQ(a.location, std::string(" com\x1F\x00\x01\x00  a", 11));
  EXPECT_EQ(a.name, "one");
  EXPECT_EQ(b.name, "two");
}

TEST_F(CookieFormatterTest, SpecifiedEdgeCases) {
  const Bytes yz = InImage(DomainHeader("z") + Raw({0x85}) + DomainHeader("y") +
                           Cookie(CookieFields("n", "v", kTime) + Raw({0x99, 0x9B})) + Raw({0x84}));
  EXPECT_EQ(Column(yz, 4), "y.z/");
  EXPECT_EQ(formatter.Comparison(yz, 12)->location, " z  y");
  EXPECT_EQ(formatter.Comparison(yz, 12)->name, "n");
  EXPECT_EQ(Column(yz, 3), "so");

  const Bytes noExpiry = InImage(DomainHeader("a") + Cookie(TextField(0x10, "n") + TextField(0x11, "")) + Raw({0x84}));
  EXPECT_EQ(Column(noExpiry, 1), "");
  EXPECT_EQ(formatter.NumericKey(noExpiry, 12, 1), 0u);
  EXPECT_EQ(Column(noExpiry, 5), "n=");

  const Bytes markers = DomainHeader("a") + PathHeader("p") + Cookie(CookieFields("n", "v", 1)) + Raw({0x85, 0x84, 0x84});
  EXPECT_EQ(formatter.RecordLength(InImage(markers + DomainHeader("b")), 12), markers.size());
}

TEST_F(CookieFormatterTest, FlagBeforeTheTimesDoesNotHideThem) {
  const Bytes image = InImage(DomainHeader("a") +
                              Cookie(TextField(0x10, "n") + TextField(0x11, "v") + Raw({0x9B}) +
                                     TimeField(0x12, kTime) + Raw({0x99}) + TimeField(0x13, kTime + 1)) +
                              Raw({0x84}));
  EXPECT_EQ(formatter.NumericKey(image, 12, 1), kTime);
  EXPECT_EQ(formatter.NumericKey(image, 12, 2), kTime + 1);
  EXPECT_EQ(Column(image, 3), "os");
}

// A field that occurs twice shows its first occurrence, in every column and
// whether the row is asked for one column or all of them.
TEST_F(CookieFormatterTest, RepeatedFieldsShowTheirFirstOccurrence) {
  const Bytes image = InImage(DomainHeader("a") +
                              Cookie(TextField(0x10, "n") + TextField(0x11, "v") + TimeField(0x12, kTime) +
                                     TextField(0x14, "first") + TimeField(0x13, kTime + 1) +
                                     TimeField(0x12, kTime + 60) + TextField(0x14, "second") +
                                     TimeField(0x13, kTime + 61)) +
                              Raw({0x84}));
  std::vector<std::string> texts(10);
  formatter.ColumnTexts(image, 12, texts);
  for (const int column : {1, 2, 6}) EXPECT_EQ(texts[column - 1], Column(image, column)) << column;
  EXPECT_EQ(texts[5], "first");
  EXPECT_EQ(texts[0], FormatDateTime(context.dates, kTime));
  EXPECT_EQ(texts[1], FormatDateTime(context.dates, kTime + 1));
}

TEST_F(CookieFormatterTest, RecordThatOnlyClosesLevels) {
  const Bytes record = DomainHeader("net") + PathHeader("p") + Raw({0x85, 0x84});
  const Bytes image = InImage(record + DomainHeader("net"));
  EXPECT_EQ(formatter.RecordLength(image, 12), record.size());
  EXPECT_EQ(Column(image, 4), "net/p/");
  for (const int column : {1, 2, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(Column(image, column), "") << column;
  EXPECT_EQ(formatter.NumericKey(image, 12, 2), 0u);
  EXPECT_EQ(formatter.Comparison(image, 12)->name, " ");
}

// Found by fuzzing: a save writes its own end markers, so cells that read
// them changed from one load to the next.
TEST_F(CookieFormatterTest, FieldsEndWithTheirItemNotWithTheMarkersAfterIt) {
  // A setting and a name field whose lengths run past their items.
  const Bytes domain = Item(0x01, TextField(0x1E, "d") + Raw({0x1F, 0x00, 0x01}));
  const Bytes cookie = Raw({0x03, 0x00, 0x02, 0x00, 0xFF});
  const Bytes bare = InImage(domain + cookie);
  const Bytes marked = InImage(domain + Raw({0x85}) + cookie + Raw({0x85, 0x85, 0x84}));
  for (int column = 1; column <= 10; ++column) EXPECT_EQ(Column(marked, column), Column(bare, column)) << column;
  EXPECT_EQ(Column(marked, 3), "");
  EXPECT_EQ(Column(marked, 5), "=");
}

TEST_F(CookieFormatterTest, NothingAndEmptyAnswers) {
  const Bytes image = InImage(DomainHeader("a") + Cookie(CookieFields("n", "v", kTime)) + Raw({0x84, 0xFF}));
  for (const int column : {0, 11, 32, 33}) EXPECT_EQ(formatter.ColumnText(image, 12, column), std::nullopt);
  EXPECT_EQ(formatter.ColumnText(image, 0, 4), std::nullopt);
  EXPECT_EQ(formatter.RecordLength(image, 0), std::nullopt);
  EXPECT_EQ(formatter.ClipboardForm(image, 0), std::nullopt);
  EXPECT_EQ(formatter.Comparison(image, 0), std::nullopt);

  // The closing 0xFF starts no known item: a record without entries.
  const uint32_t end = static_cast<uint32_t>(image.size() - 1);
  for (int column = 1; column <= 10; ++column) EXPECT_EQ(formatter.ColumnText(image, end, column), "");
  EXPECT_EQ(formatter.RecordLength(image, end), 0u);
  EXPECT_EQ(formatter.NumericKey(image, end, 1), 0u);
  EXPECT_EQ(formatter.ClipboardForm(image, end), "");
  // An offset past the image is no record, not a read beyond it.
  EXPECT_EQ(formatter.ClipboardForm(image, static_cast<uint32_t>(image.size() + 1)), std::nullopt);
  EXPECT_EQ(formatter.Comparison(image, end)->location, "");
  EXPECT_EQ(formatter.Comparison(image, end)->name, "");
}

TEST_F(CookieFormatterTest, LongRecordIsMeasuredInFull) {
  const Bytes record = DomainHeader(std::string(40000, 'd')) + Cookie(CookieFields("n", "v", 1)) + Raw({0x84});
  EXPECT_EQ(formatter.RecordLength(InImage(record), 12), record.size());
  EXPECT_GT(record.size(), 32767u);
}

TEST_F(CookieFormatterTest, ReadsNothingPastTheData) {
  const Bytes whole = DomainHeader("example") + Cookie(CookieFields("name", "value", kTime)) + Raw({0x84});
  // A cookie cut short is no cookie: the record is its headers.
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    const Bytes image = InImage(Bytes(whole.begin(), whole.begin() + cut));
    const uint32_t length = formatter.RecordLength(image, 12).value();
    EXPECT_LE(12 + length, image.size());
    EXPECT_EQ(formatter.ClipboardForm(image, 12)->size(), length);
    for (int column = 1; column <= 10; ++column) EXPECT_TRUE(formatter.ColumnText(image, 12, column));
  }
  // A name length beyond its header is cut to the header.
  const Bytes image = InImage(Raw({0x01, 0x00, 0x05, 0x1E, 0x00, 0x40, 'a', 'b'}) + Cookie(CookieFields("n", "v", 1)));
  EXPECT_EQ(Column(image, 4), "ab/");
}

TEST_F(CookieFormatterTest, TextsEndAtAZeroByte) {
  const Bytes image = InImage(DomainHeader(std::string("ex\0ample", 8)) +
                              Cookie(TextField(0x10, std::string("n\0x", 3)) + TextField(0x11, "v")) + Raw({0x84}));
  EXPECT_EQ(Column(image, 4), "ex");
  EXPECT_EQ(Column(image, 5), "n");
  EXPECT_EQ(formatter.Comparison(image, 12)->name, std::string("n\0x", 3));
}

class UpperCaseA final : public Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override { std::replace(text.begin(), text.end(), 'a', 'A'); }
};

TEST(CookieFormatterConversion, ConvertsSiteAndFieldTextsOnly) {
  const UpperCaseA converter;
  FormatContext context = UtcContext();
  context.converter = &converter;
  const Bytes image = InImage(DomainHeader("a") + PathHeader("p") +
                              Cookie(CookieFields("a", "a", kTime) + TextField(0x14, "a") + TextField(0x18, "a")) +
                              Raw({0x85, 0x84}));
  for (const bool on : {false, true}) {
    context.utfDecode = on;
    const CookieFormatter formatter(context);
    EXPECT_EQ(formatter.ColumnText(image, 12, 4), on ? "A/p/" : "a/p/");
    EXPECT_EQ(formatter.ColumnText(image, 12, 5), "a=a");
    EXPECT_EQ(formatter.ColumnText(image, 12, 6), on ? "A" : "a");
    EXPECT_EQ(formatter.ColumnText(image, 12, 10), on ? "A" : "a");
  }
}

}  // namespace
}  // namespace kemx
