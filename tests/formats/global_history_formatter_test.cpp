/*
 * Checks how GlobalHistoryFormatter turns a text record into columns, a sort key, a clipboard form
 * and extra detail fields. A record is a run of lines holding title, URL and time, with a fourth
 * line in the four-line layout; calls pass the whole image and the byte offset where the record
 * starts. The fixture keeps a three-line formatter next to the context it reads, and its Column
 * helper makes an image from plain text for each call.
 */
#include "formats/global_history/global_history_formatter.h"

#include <gtest/gtest.h>

#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::HistoryRecord;

// Puts a closing 0 behind the text; nothing goes in front, so offsets into the text are also
// offsets into the image.
test::Bytes Image(const std::string& text) {
  test::Bytes image(text.begin(), text.end());
  image.push_back(0);
  return image;
}

class GlobalHistoryFormatterTest : public testing::Test {
 protected:
  std::optional<std::string> Column(const std::string& text, int column, uint32_t offset = 0) const {
    // The image is a temporary, which is enough here because the returned string owns its
    // characters.
    return formatter.ColumnText(Image(text), offset, column);
  }

  // Declared before the formatter, which is initialised from it. Utf8ConversionOnlyForTitleAndSite
  // changes it later and expects the existing formatter to follow.
  FormatContext context = test::UtcFormatContext();
  GlobalHistoryFormatter formatter{context, HistoryLayout::ThreeLines};
};

TEST_F(GlobalHistoryFormatterTest, ColumnsOfTheSecondRecord) {
  const std::string first = HistoryRecord("First", "http://a.example/", "1");
  const std::string text = first + HistoryRecord("Opera Software", "http://www.opera.com/download/", "1041379200");
  const uint32_t offset = static_cast<uint32_t>(first.size());
  // 1041379200 is midnight UTC on 1 January 2003; the UTC context keeps the result independent of
  // the machine's time zone.
  EXPECT_EQ(Column(text, 1, offset), "01/01/03  00:00:00");
  EXPECT_EQ(Column(text, 2, offset), "Opera Software");
  EXPECT_EQ(Column(text, 3, offset), "http://");
  EXPECT_EQ(Column(text, 4, offset), "www.opera.com/download/");
  // Columns count from 1 to 4; a column past them gives nullopt, which differs from the empty
  // string of a blank column.
  EXPECT_EQ(Column(text, 5, offset), std::nullopt);
}

TEST_F(GlobalHistoryFormatterTest, SchemeAndRestOfUrl) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* rest;
  };
  const Case cases[] = {
      {"file:////srv/x", "file:////", "/srv/x"},  // the rest skips three slashes at most
      {"localhost", "localhost", ""},
      {"abcdefghijklmnop", "abcdefghijklmnop", ""},  // 16 bytes: the scan ends on the line feed
      {"abcdefghijklmnopqrstu", "abcdefghijklmnopq", "rstu"},
      {"abcdefghijklmnopq//rest", "abcdefghijklmnopq//", "rest"},
      {"mailto:x@example.com", "mailto:", "x@example.com"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const std::string text = HistoryRecord("Title", c.url, "5");
    EXPECT_EQ(Column(text, 3), c.scheme) << c.url;
    EXPECT_EQ(Column(text, 4), c.rest) << c.url;
  }
}

TEST_F(GlobalHistoryFormatterTest, EmptyTitleStillSplitsTheSecondLine) {
  const std::string text = HistoryRecord("", "http://x.example/", "5");
  EXPECT_EQ(Column(text, 2), "");
  EXPECT_EQ(Column(text, 3), "http://");
  EXPECT_EQ(Column(text, 4), "x.example/");
}

TEST_F(GlobalHistoryFormatterTest, TimeLineValues) {
  const auto key = [&](const char* time) {
    return formatter.NumericKey(Image(HistoryRecord("T", "http://x/", time)), 0, 1);
  };
  EXPECT_EQ(key("0"), 0u);
  EXPECT_EQ(key("1041379200"), 1041379200u);
  EXPECT_EQ(key("4294967297"), 1u);  // wraps at 32 bits
  // A time of 0 keeps the numeric key 0 but shows as blank, not as a date in 1970.
  EXPECT_EQ(Column(HistoryRecord("T", "http://x/", "0"), 1), "");
  EXPECT_FALSE(formatter.HasNumericKey(2));
  EXPECT_EQ(formatter.RecordLength(Image(HistoryRecord("T", "http://x/", "0")), 0), std::nullopt);
}

TEST_F(GlobalHistoryFormatterTest, LongTitlesAreCutForTheClipboardAndTheColumn) {
  const std::string title600(600, 't');
  const std::string text = HistoryRecord(title600, "http://x/", "258");
  EXPECT_EQ(Column(text, 2), title600);
  const std::string form = formatter.ClipboardForm(Image(text), 0).value();
  const std::string expected = std::string("\x02\x00", 2) + std::string(512, 't') + std::string("\x00\x09", 2) +
                               "http://x/" + std::string("\x02\x01\x00\x00", 4);
  EXPECT_EQ(form, expected);

  const std::string text5000 = HistoryRecord(std::string(5000, 't'), "http://x/", "1");
  EXPECT_EQ(Column(text5000, 2), std::string(4096, 't'));
  EXPECT_EQ(Column(text5000, 4), "x/");  // the URL is the second line, not byte 4097 of the title
}

TEST_F(GlobalHistoryFormatterTest, Utf8ConversionOnlyForTitleAndSite) {
  const test::MarkingConverter converter;
  context.converter = &converter;
  const std::string text = HistoryRecord("\xC3\xA9t\xC3\xA9", "h\xC3\xA9:/\xC3\xA9", "5");
  // A converted é comes back as two question marks, one per byte. The scheme column holds an é too
  // and must keep its bytes in both rounds.
  for (bool on : {false, true}) {
    context.utfDecode = on;
    EXPECT_EQ(Column(text, 2), on ? "??t??" : "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(Column(text, 3), "h\xC3\xA9:/");
    EXPECT_EQ(Column(text, 4), on ? "??" : "\xC3\xA9");
  }
}

// The fourth line shows in no column; it rides after the clipboard form and
// in the record details, and only where the records have four lines.
TEST_F(GlobalHistoryFormatterTest, FourthLineOfAFourLineRecord) {
  const GlobalHistoryFormatter fourLines{context, HistoryLayout::FourLines};
  const std::string first = test::FourLineHistoryRecord("First", "http://a.example/", "1", "-1");
  const std::string text =
      first + test::FourLineHistoryRecord("Opera", "http://www.opera.com/", "1041379200", "2419778");
  const auto offset = static_cast<uint32_t>(first.size());
  EXPECT_EQ(fourLines.LinesPerRecord(), 4);
  EXPECT_EQ(fourLines.ColumnText(Image(text), offset, 1), "01/01/03  00:00:00");
  EXPECT_EQ(fourLines.ColumnText(Image(text), offset, 4), "www.opera.com/");
  // The first three lines are the same for both layouts at this offset, so the clipboard forms
  // must agree; the fourth line comes separately, as text with its sign.
  EXPECT_EQ(fourLines.ClipboardForm(Image(text), offset), formatter.ClipboardForm(Image(text), offset));
  EXPECT_EQ(fourLines.ClipboardAppendix(Image(text), offset), "2419778");
  EXPECT_EQ(fourLines.ClipboardAppendix(Image(text), 0), "-1");
  const std::vector<DetailField> fields = fourLines.FieldsBeyondColumns(Image(text), offset);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].title, "\x90\x6C\x8B\x43\x93\x78");  // 人気度
  EXPECT_EQ(fields[0].text, "2419778");

  // Read as three lines a record, the line after the time is the next record's title.
  EXPECT_EQ(formatter.LinesPerRecord(), 3);
  EXPECT_EQ(formatter.ClipboardAppendix(Image(text), 0), std::nullopt);
  EXPECT_TRUE(formatter.FieldsBeyondColumns(Image(text), 0).empty());
}

}  // namespace
}  // namespace kemx
