#include "document/row_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_list_formatter.h"

namespace kemx::test {
namespace {

// Visited links: column 1 is the visit time, 2 to 4 are texts.
constexpr const char* kNewsUtf8 = "\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC\xE3\x82\xB9";  // ニュース

struct Rows {
  FakeListFormatter formatter;
  ListDocument document = MakeListDocument(DocKind::VL, 5);

  Rows() {
    const char* cells[5][3] = {
        {"Yahoo! JAPAN", "www.yahoo.co.jp", kNewsUtf8},
        {"asahi", "ASAHI.com", "b"},
        {"\x83\x41" "b", "x", "y"},  // アb in code page 932: the trail byte of ア is "A"
        {"foo", "bar", "Sid=1"},
        {"", "", ""},
    };
    for (uint32_t row = 0; row < 5; ++row) {
      formatter.texts[{row, 1}] = "";  // no dates but where a test gives one
      for (int column = 2; column <= 4; ++column) formatter.texts[{row, column}] = cells[row][column - 2];
    }
  }

  std::vector<uint32_t> Matching(RowFilterCriteria criteria, CellReading reading = {}) const {
    return RowFilter(std::move(criteria), std::move(reading))
        .MatchingRows(formatter, document.Image(), document.index, document.recordCount);
  }
};

CellReading Reading(const char* codePage, bool unicodeDisplay) {
  CellReading reading;
  reading.codePage = codePage;
  reading.unicodeDisplay = unicodeDisplay;
  return reading;
}

TEST(RowFilterTest, TextIsFoundAsTheCellsShowIt) {
  struct Case {
    const char* name;
    std::string needle;
    int column;
    CellReading reading;
    std::vector<uint32_t> rows;
  };
  const std::vector<Case> cases = {
      {"empty needle shows every row", "", 0, {}, {0, 1, 2, 3, 4}},
      {"empty needle in one column too", "", 3, {}, {0, 1, 2, 3, 4}},
      {"ASCII letters without regard to case", "ASAHI", 0, {}, {1}},
      {"upper case in the cell, lower typed", "yahoo", 0, {}, {0}},
      {"one chosen column", "yahoo", 2, {}, {0}},
      {"a column that does not hold it", "asahi", 4, {}, {}},
      {"punctuation exactly", "o! j", 0, {}, {0}},
      {"case folds around a digit", "SID=1", 4, {}, {3}},
      {"a trail byte is no letter in code page 932", "a", 2, Reading("932", false), {0, 1}},
      {"the same byte is a letter in code page 1252", "a", 2, Reading("1252", false), {0, 1, 2}},
      {"a two-byte character in code page 932", "\xE3\x82\xA2", 0, Reading("932", false), {2}},  // ア
      {"UTF-8 shown as Unicode", "\xE3\x83\x8B\xE3\x83\xA5", 0, Reading("932", true), {0}},  // ニュ
      {"UTF-8 read through the code page does not show the word", "\xE3\x83\x8B\xE3\x83\xA5", 0,
       Reading("932", false), {}},
      {"code page cells still read through it with Unicode on", "\xE3\x82\xA2", 0, Reading("932", true), {2}},
      {"a needle the code page cannot write", "\xE2\x82\xAC", 0, Reading("932", false), {}},  // €
  };
  Rows rows;
  for (const Case& c : cases) {
    RowFilterCriteria criteria;
    criteria.needle = c.needle;
    criteria.column = c.column;
    EXPECT_EQ(rows.Matching(criteria, c.reading), c.rows) << c.name;
  }
}

TEST(RowFilterTest, AConvertedColumnHoldsCodePageBytesEvenWhenTheyLookLikeUtf8) {
  Rows rows;
  rows.formatter.convertedColumn = 4;
  RowFilterCriteria criteria;
  criteria.needle = "\xE3\x83\x8B\xE3\x83\xA5";  // ニュ
  EXPECT_TRUE(rows.Matching(criteria, Reading("932", true)).empty());
}

TEST(RowFilterTest, DateTextsAreSearchedAsShown) {
  Rows rows;
  rows.formatter.texts[{1, 1}] = "09/27/37  12:00:00";
  RowFilterCriteria criteria;
  for (const char* needle : {"09/27", "27/37  12", "12:00"}) {
    criteria.needle = needle;
    EXPECT_EQ(rows.Matching(criteria), std::vector<uint32_t>{1}) << needle;
  }
}

TEST(RowFilterTest, TheTimeRangeTakesBothEndsAndAnyDateColumn) {
  Rows rows;
  rows.formatter.times = {{0, 1000}, {1, 2000}, {2, 3000}, {3, 2000}};  // row 4 shows no time
  struct Case {
    const char* name;
    std::optional<int64_t> from;
    std::optional<int64_t> to;
    std::string needle;
    std::vector<uint32_t> rows;
  };
  const Case cases[] = {
      {"both ends belong to it", 2000, 2000, "", {1, 3}},
      {"from the start", 2000, std::nullopt, "", {1, 2, 3}},
      {"up to the end", std::nullopt, 2000, "", {0, 1, 3}},
      {"a second past the end", 2001, 2999, "", {}},
      {"with a text as well", 1000, 3000, "foo", {3}},
  };
  CellReading reading;
  reading.dates.zone.timeZoneMode = 1;  // UTC: the shown times are the stored ones
  for (const Case& c : cases) {
    RowFilterCriteria criteria;
    criteria.from = c.from;
    criteria.to = c.to;
    criteria.needle = c.needle;
    EXPECT_EQ(rows.Matching(criteria, reading), c.rows) << c.name;
  }
}

TEST(RowFilterTest, TheRangeIsTheLocalTimeTheCellsShow) {
  Rows rows;
  rows.formatter.times = {{0, 3600}, {1, 7200}};
  CellReading reading;
  reading.dates.zone.timeZoneMode = 1;
  reading.dates.zone.outerBias = -3600;  // an hour east of UTC
  RowFilterCriteria criteria;
  criteria.from = criteria.to = 7200;  // shown 02:00 is stored 01:00
  EXPECT_EQ(rows.Matching(criteria, reading), std::vector<uint32_t>{0});
}

}  // namespace
}  // namespace kemx::test
