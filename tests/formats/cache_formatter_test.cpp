#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_record.h"

#include <gtest/gtest.h>

#include "support/cache_builder.h"

namespace kemx {
namespace {

using test::Bytes;
using test::CacheRow;

// Marks every byte of a UTF-8 sequence, so a converted text is easy to tell.
class MarkingConverter final : public Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override {
    for (char& c : text)
      if (static_cast<unsigned char>(c) >= 0x80) c = '#';
  }
};

class CacheFormatterTest : public ::testing::Test {
 protected:
  CacheFormatterTest() { context_.converter = &converter_; }

  Bytes Image(std::initializer_list<CacheRow> rows) const {
    Bytes image;
    for (const CacheRow& row : rows) test::AppendCacheRow(image, row);
    return image;
  }
  std::string Date(uint32_t time) const { return FormatDateTime(context_.dates, static_cast<int32_t>(time)); }

  MarkingConverter converter_;
  FormatContext context_;
  CacheFormatter formatter_{context_};
};

const CacheRow kRow{"http://www.example.jp/\xE6\x97\xA5/a.html", "opr00001.htm", "text/html", 946684800, 978307200,
                    1234, "HTM"};

TEST_F(CacheFormatterTest, AnswersEveryColumnOfARecordAfterAnother) {
  context_.utfDecode = true;
  const CacheRow first{"ftp://a", "opr00000.zip", "", 1, 2, 3, "zip"};
  const Bytes image = Image({first, kRow});
  const uint32_t offset = *formatter_.RecordLength(image, 0);
  EXPECT_EQ(offset, 6u + 7 + 12 + 0 + kCacheRecordFixedSize);

  const std::pair<int, std::string> columns[] = {
      {1, "opr00001.htm"}, {2, Date(kRow.time1)}, {3, "1234"}, {4, "HTM"}, {5, "text/html"},
      {6, Date(kRow.time2)}, {7, "http://"}, {8, "www.example.jp/###/a.html"},
  };
  for (const auto& [column, text] : columns) EXPECT_EQ(formatter_.ColumnText(image, offset, column), text) << column;
  for (int column : {0, 9, 0x81, 32}) EXPECT_EQ(formatter_.ColumnText(image, offset, column), std::nullopt) << column;
  EXPECT_EQ(formatter_.RecordLength(image, offset), image.size() - offset);
}

TEST_F(CacheFormatterTest, ConvertsNothingWhenUtfDecodeIsOff) {
  const Bytes image = Image({kRow});
  EXPECT_EQ(formatter_.ColumnText(image, 0, 8), "www.example.jp/\xE6\x97\xA5/a.html");
}

TEST_F(CacheFormatterTest, SplitsTheUrlAtTheFirstColonAnywhere) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {" ?: ?", " ?:", " ?"},
      {"about", "about", ""},
      {"", "", ""},
      {"file:///c:/x", "file:///", "c:/x"},
      {"mailto:a@b", "mailto:", "a@b"},
      {"a-very-long-scheme-name-without-limit:x", "a-very-long-scheme-name-without-limit:", "x"},
      {"x:", "x:", ""},
  };
  for (const auto& [url, scheme, site] : cases) {
    const Bytes image = Image({{url, "opr00001.htm", "", 0, 0, 0, ""}});
    EXPECT_EQ(formatter_.ColumnText(image, 0, 7), scheme) << url;
    EXPECT_EQ(formatter_.ColumnText(image, 0, 8), site) << url;
  }
}

TEST_F(CacheFormatterTest, ShowsSizesAndShortTypes) {
  const Bytes image = Image({{"u", "opr00001.c", "", 0, 0, 0, "c"}, {"u", "opr00002", "", 0, 0, 4294967295u, ""}});
  const uint32_t second = *formatter_.RecordLength(image, 0);
  EXPECT_EQ(formatter_.ColumnText(image, 0, 3), "0");
  EXPECT_EQ(formatter_.ColumnText(image, 0, 4), "c");
  EXPECT_EQ(formatter_.ColumnText(image, second, 3), "4294967295");
  EXPECT_EQ(formatter_.ColumnText(image, second, 4), "");
  EXPECT_EQ(formatter_.ColumnText(image, 0, 2), "") << "time 0 shows no date";
}

TEST_F(CacheFormatterTest, GivesNumericKeysForTheTwoTimesAndTheSize) {
  const Bytes image = Image({kRow});
  EXPECT_EQ(formatter_.NumericKey(image, 0, 2), kRow.time1);
  EXPECT_EQ(formatter_.NumericKey(image, 0, 3), kRow.size);
  EXPECT_EQ(formatter_.NumericKey(image, 0, 6), kRow.time2);
  for (int column : {1, 4, 5, 7, 8}) {
    EXPECT_FALSE(formatter_.HasNumericKey(column)) << column;
    EXPECT_EQ(formatter_.NumericKey(image, 0, column), std::nullopt) << column;
  }
}

TEST_F(CacheFormatterTest, GivesTheClipboardFormWithAnEmptyTitleAndTime2) {
  const Bytes image = Image({{"http://a/", "opr00001.htm", "text/html", 7, 0x01020304, 9, "HTM"}});
  EXPECT_EQ(formatter_.ClipboardForm(image, 0), std::string("\0\0\0\x09http://a/\x04\x03\x02\x01", 17));
}

TEST_F(CacheFormatterTest, MeasuresRecordsUpTo7153BytesOfStrings) {
  // URL, name and MIME with their length words: 7153 bytes in all is the most.
  const std::string name = "opr00001.htm";
  const std::string longest(7153 - 6 - name.size(), 'u');
  EXPECT_EQ(formatter_.RecordLength(Image({{longest, name, "", 0, 0, 0, ""}}), 0), 7153u + kCacheRecordFixedSize);
  const Bytes tooLong = Image({{longest + "u", name, "", 0, 0, 0, ""}});
  EXPECT_EQ(formatter_.RecordLength(tooLong, 0), std::nullopt);
  EXPECT_EQ(formatter_.RecordLength(Image({{"", "", std::string(7148, 'm'), 0, 0, 0, ""}}), 0), std::nullopt)
      << "the total counts the last string too";
}

TEST_F(CacheFormatterTest, AnswersNothingForARecordCutByTheImageEnd) {
  const Bytes whole = Image({kRow});
  for (size_t cut : {size_t{0}, size_t{1}, size_t{2 + 10}, whole.size() - 1}) {
    const Bytes image(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(formatter_.RecordLength(image, 0), std::nullopt) << cut;
    EXPECT_EQ(formatter_.ClipboardForm(image, 0), std::nullopt) << cut;
    EXPECT_EQ(formatter_.NumericKey(image, 0, 2), std::nullopt) << cut;
    for (int column = 1; column <= 8; ++column) EXPECT_EQ(formatter_.ColumnText(image, 0, column), std::nullopt) << cut;
  }
  EXPECT_EQ(formatter_.ColumnText(whole, static_cast<uint32_t>(whole.size()), 1), std::nullopt);
}

TEST_F(CacheFormatterTest, EndsTextsAtAZeroByte) {
  const Bytes image = Image({{std::string("http://a\0b", 10), std::string("opr00001\0x", 10), "", 0, 0, 0, "c"}});
  EXPECT_EQ(formatter_.ColumnText(image, 0, 1), "opr00001");
  EXPECT_EQ(formatter_.ColumnText(image, 0, 8), "a");
  EXPECT_EQ(formatter_.ClipboardForm(image, 0)->size(), 10u + 8) << "the clipboard form keeps the raw URL";
}

}  // namespace
}  // namespace kemx
