/*
 * Turns hand-built records into column texts, a sort key and a clipboard form, and compares each
 * with the exact expected bytes. A record is assembled from tagged fields, Image makes a whole
 * file of it, and the formatter is asked about the record at offset 12. Several tests give lengths
 * that disagree with the data or put zero bytes inside texts, to pin down where reading has to
 * stop.
 */
#include "formats/visited_links/visited_links_formatter.h"

#include <gtest/gtest.h>

#include "support/tagged_builder.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::BigEndian32;
using test::Bytes;
using test::Concat;
using test::Field;
using test::FieldWithLength;
using test::Record;

// Midnight UTC on 1 January 2003: 12053 days of 86400 seconds after the epoch.
constexpr uint32_t kNewYear2003 = 1041379200;

// The image is the file: header, records, terminating zero; the record of interest at 12.
Bytes Image(const Bytes& record) {
  Bytes image = test::VisitedLinksFile(record);
  image.push_back(0);
  return image;
}

class VisitedLinksFormatterTest : public testing::Test {
 protected:
  // Builds a fresh image for each call. The result owns its string, so it outlives that temporary
  // image.
  std::optional<std::string> Column(const Bytes& record, int column) const {
    return formatter.ColumnText(Image(record), 12, column);
  }

  FormatContext context = test::UtcFormatContext();
  VisitedLinksFormatter formatter{context};
};

// Column 4 exists but the record has no anchors, so it gives an empty string. Columns 0 and 5 do
// not exist and give nullopt, which callers can tell apart from empty.
TEST_F(VisitedLinksFormatterTest, ColumnsOfARecord) {
  const Bytes record = test::VisitedLink("http://www.example.com/index.html", kNewYear2003);
  EXPECT_EQ(Column(record, 1), "01/01/03  00:00:00");
  EXPECT_EQ(Column(record, 2), "http://");
  EXPECT_EQ(Column(record, 3), "www.example.com/index.html");
  EXPECT_EQ(Column(record, 4), "");
  EXPECT_EQ(Column(record, 0), std::nullopt);
  EXPECT_EQ(Column(record, 5), std::nullopt);
}

TEST_F(VisitedLinksFormatterTest, SchemeAndRestOfUrl) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* rest;
  };
  const Case cases[] = {
      {"file:///C:/x", "file:///", "C:/x"},
      {"mailto:someone@example.com", "mailto:", "someone@example.com"},
      {"www.example.com", "www.example.com", ""},
      {"", "", ""},
      {"abcdefghijklmno:x", "abcdefghijklmno:", "x"},    // colon at index 15
      {"abcdefghijklmnop:x", "abcdefghijklmnop:x", ""},  // colon at index 16, past the search
      {"news:/alt.x", "news:/", "alt.x"},
  };
  for (const Case& c : cases) {
    const Bytes record = test::VisitedLink(c.url, 1);
    EXPECT_EQ(Column(record, 2), c.scheme) << c.url;
    EXPECT_EQ(Column(record, 3), c.rest) << c.url;
  }
}

// Each 0x22 field holding a 0x23 name adds "#", the name and a space, hence the trailing space. An
// inner 0x24 adds nothing, and the unrelated 0x07 field in between does not end the scan.
TEST_F(VisitedLinksFormatterTest, AnchorsOfTag22WithInnerName) {
  const Bytes record = Record(0x02, Field(0x03, "http://x.example/"), Field(0x04, BigEndian32(5)),
                              Field(0x22, Field(0x23, "top")), Field(0x07, "noise"),
                              Field(0x22, Field(0x24, "skipped")), Field(0x22, Field(0x23, "part2")));
  EXPECT_EQ(Column(record, 4), "#top #part2 ");
}

// The 4 bytes are the tag, two length bytes and 'a'. A name with such a length is dropped whole:
// neither the 'a' nor a "#" appears, whereas an overlong URL is cut and still shown.
TEST_F(VisitedLinksFormatterTest, AnchorNamesStayInsideTheirField) {
  // The inner name claims 40 bytes but its field holds 4: no text from beyond the field.
  const Bytes record = Record(0x02, Field(0x03, "http://x.example/"), Field(0x04, BigEndian32(5)),
                              Field(0x22, FieldWithLength(0x23, 40, {'a'})), Field(0x99, "secret"));
  EXPECT_EQ(Column(record, 4), "");
}

// The split happens on the full bytes and the cut at the zero comes after it: the colon lies
// behind the first zero, yet column 3 still starts at "a". Anchors are cut after joining, so
// "next" vanishes along with the space after "#to".
TEST_F(VisitedLinksFormatterTest, TextsEndAtTheirFirstZeroByteWhileTheClipboardFormKeepsThem) {
  // Twelve characters plus the literal's own terminator make 13 bytes, so the URL also ends in a
  // zero.
  const std::string url("ht\0tp://a\0b/", 13);
  const Bytes record = Record(0x02, Field(0x03, url), Field(0x04, BigEndian32(5)),
                              Field(0x22, Field(0x23, std::string("to\0p", 4))), Field(0x22, Field(0x23, "next")));
  EXPECT_EQ(Column(record, 2), "ht");
  EXPECT_EQ(Column(record, 3), "a");
  EXPECT_EQ(Column(record, 4), "#to");
  const std::string form = formatter.ClipboardForm(Image(record), 12).value();
  // The URL starts at 4, after a two-byte title length and a two-byte URL length; the title itself
  // is empty.
  EXPECT_EQ(form.substr(4, url.size()), url);
}

// The time has its top bit set, so a key that passed through a signed 32-bit value would not
// compare as the large number expected here.
TEST_F(VisitedLinksFormatterTest, SortKeyIsTheVisitTime) {
  const Bytes image = Image(test::VisitedLink("http://x/", 0x80000001));
  EXPECT_TRUE(formatter.HasNumericKey(1));
  EXPECT_FALSE(formatter.HasNumericKey(2));
  EXPECT_EQ(formatter.NumericKey(image, 12, 1), 0x80000001u);
  EXPECT_EQ(formatter.NumericKey(image, 12, 3), std::nullopt);
  EXPECT_EQ(formatter.RecordLength(image, 12), std::nullopt);
}

TEST_F(VisitedLinksFormatterTest, ClipboardFormHasEmptyTitleUrlAndLittleEndianTime) {
  const Bytes image = Image(test::VisitedLink("http://a/", 0x01020304));
  // Title length 0 and URL length 9 are big-endian, while the time 0x01020304 is written lowest
  // byte first: 2 + 2 + 9 + 4 = 17 bytes.
  const std::string expected("\x00\x00\x00\x09http://a/\x04\x03\x02\x01", 17);
  EXPECT_EQ(formatter.ClipboardForm(image, 12), expected);
}

// The record's length 9 covers the URL's tag, its two length bytes and six letters, so 4096 is cut
// to 6. The next record's time must not be taken for this one: the date is empty and the clipboard
// form carries a zero time.
TEST_F(VisitedLinksFormatterTest, UrlLengthBeyondTheRecordIsCutToTheRecord) {
  // The loader lets a URL length up to 32767 pass whatever the record length.
  const Bytes record = Concat(FieldWithLength(0x02, 9, FieldWithLength(0x03, 4096, Bytes(6, 'h'))),
                              test::VisitedLink("http://next/", 9));
  EXPECT_EQ(Column(record, 2), "hhhhhh");
  EXPECT_EQ(Column(record, 1), "");  // no room left for a time in this record
  const std::string form = formatter.ClipboardForm(Image(record), 12).value();
  EXPECT_EQ(form, std::string("\x00\x00\x00\x06hhhhhh\x00\x00\x00\x00", 14));
}

TEST_F(VisitedLinksFormatterTest, Utf8ConversionOnlyForSiteAndAnchors) {
  const test::MarkingConverter converter;
  // The context stores just the address, so the converter has to live through the calls below. The
  // formatter was constructed earlier and still sees this change, because it reads the context at
  // call time.
  context.converter = &converter;
  const Bytes record = Record(0x02, Field(0x03, "h\xC3\xA9:/\xC3\xA9"), Field(0x04, BigEndian32(5)),
                              Field(0x22, Field(0x23, "\xC3\xA9")));
  for (bool on : {false, true}) {
    context.utfDecode = on;
    // The scheme column keeps its raw bytes whichever way the switch is set.
    EXPECT_EQ(Column(record, 2), "h\xC3\xA9:/");
    EXPECT_EQ(Column(record, 3), on ? "??" : "\xC3\xA9");
    EXPECT_EQ(Column(record, 4), on ? "#?? " : "#\xC3\xA9 ");
  }
}

}  // namespace
}  // namespace kemx
