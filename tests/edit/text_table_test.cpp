/*
 * Checks the plain text table that BuildTextTable makes from the rows of an index: a title line,
 * then a line for each record taken. A stub formatter serves fixed cells by record offset, so
 * widths, alignment, selection and the noted cell positions can be worked out by hand. The index
 * holds one entry more than the record count, and that closing entry must not be read as a record.
 */
#include "edit/text_table.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "formats/kind_tables.h"

namespace kemx {
namespace {

// Cells by record offset; "-" stands for a cell the formatter has no text for.
class TableFormatter final : public RowFormatter {
 public:
  TableFormatter(DocKind kind, std::map<uint32_t, std::vector<std::string>> rows)
      : kind_(kind), rows_(std::move(rows)) {}
  DocKind Kind() const override { return kind_; }
  std::optional<std::string> ColumnText(ByteSpan, uint32_t offset, int column) const override {
    ++calls;
    // Columns count from 1. An offset without a row makes at() throw, so a test also fails when
    // the builder reads the closing index entry or leaves the selection bit in the offset.
    const std::string& text = rows_.at(offset).at(column - 1);
    if (text == "-") return std::nullopt;
    return text;
  }
  bool HasNumericKey(int) const override { return false; }
  std::optional<uint64_t> NumericKey(ByteSpan, uint32_t, int) const override { return std::nullopt; }
  std::optional<std::string> ClipboardForm(ByteSpan, uint32_t) const override { return std::nullopt; }
  bool ConvertsColumn(int column) const override { return column == convertedColumn; }

  // Mutable because ColumnText is const, yet has to count its calls.
  mutable int calls = 0;
  // 0 matches no column, so nothing counts as converted unless a test sets this.
  int convertedColumn = 0;

 private:
  DocKind kind_;
  std::map<uint32_t, std::vector<std::string>> rows_;
};

// Visited-links titles in code page 932: 訪問日 (6 bytes), 分類 (4, right-aligned), サイト (6), アンカー (8).
std::string Title(int column) { return std::string(KindTableOf(DocKind::VL).titles[column - 1]); }

TEST(TextTableTest, RightAlignedColumnEndsOneBeforeItsEndAndLastColumnIsNotPadded) {
  const TableFormatter formatter(DocKind::VL, {
                                                  {12, {"d1", "mailto:", "x", "#a "}},
                                                  {40, {"date two", "https://", "", ""}},
                                              });
  // A column is as wide as its longest title or cell plus one space. In the second, "mailto:" has
  // 7 bytes in a width of 9, so one space goes before it and one stays behind it.
  const std::string table = BuildTextTable(formatter, {}, RecordIndex{12, 40, 60}, 2, false);
  // Widths: 9 (date two), 9 (https://), 7 (サイト), last column unpadded.
  const std::string expected = Title(1) + "   " + "    " + Title(2) + " " + Title(3) + " " + Title(4) + "\r\n" +
                               "d1       " + " mailto: " + "x      " + "#a " + "\r\n" +
                               "date two " + "https:// " + "       " + "\r\n";
  EXPECT_EQ(table, expected);
}

TEST(TextTableTest, TitleWiderThanCellsSetsTheWidthAndMissingCellsAreEmpty) {
  const TableFormatter formatter(DocKind::VL, {{12, {"-", "-", "-", "-"}}});
  // Cells without text come out as blanks of full width: 7 + 5 + 7 = 19 spaces, with nothing for
  // the last column.
  const std::string table = BuildTextTable(formatter, {}, RecordIndex{12, 20}, 1, false);
  const std::string header = Title(1) + " " + Title(2) + " " + Title(3) + " " + Title(4) + "\r\n";
  // 訪問日 is 6 bytes of code page 932, so the column is 7 wide; 分類 (4) gives 5.
  EXPECT_EQ(table, header + std::string(7 + 5 + 7, ' ') + "\r\n");
}

TEST(TextTableTest, SelectedOnlyTakesSelectedRowsInIndexOrder) {
  const TableFormatter formatter(DocKind::VL, {
                                                  {12, {"a", "b", "c", "first"}},
                                                  {30, {"a", "b", "c", "second"}},
                                                  {50, {"a", "b", "c", "third"}},
                                              });
  // Offsets fall while the rows run on, so "third" before "first" proves that the index sets the
  // order. 70 closes the index.
  const RecordIndex index{50 | SelectedBit, 30, 12 | SelectedBit, 70};
  const std::string table = BuildTextTable(formatter, {}, index, 3, true);
  const std::string prefix = "a      " + std::string("   b ") + "c      ";
  // Skips the title line, which ends at the first line break.
  EXPECT_EQ(table.substr(table.find("\r\n") + 2), prefix + "third\r\n" + prefix + "first\r\n");
  // Two selected rows, two passes, four columns: 16 calls. The unselected row 30 isn't read even
  // for the widths.
  EXPECT_EQ(formatter.calls, 2 * 2 * 4);  // each written cell twice: widths, then output
}

TEST(TextTableTest, CellsBeyondAsciiAreNotedWhereTheyLieAndTheBytesStay) {
  TableFormatter formatter(DocKind::VL, {
                                            {12, {"d1", "http://", "\xC3\xB0x", "#a "}},
                                            {40, {"d2", "http://", "x", "#\xE6\x97\xA5 "}},
                                        });
  formatter.convertedColumn = 4;
  std::vector<TableCellSpan> cells;
  const std::string table = BuildTextTable(formatter, {}, RecordIndex{12, 40, 60}, 2, false, &cells);
  // Asking for the cell positions must not change the text.
  EXPECT_EQ(table, BuildTextTable(formatter, {}, RecordIndex{12, 40, 60}, 2, false));
  // Two cells only: the titles hold bytes beyond ASCII too, but they aren't noted.
  ASSERT_EQ(cells.size(), 2u);
  // Offsets count from the start of the whole table, title line included, and the length leaves
  // out the padding.
  EXPECT_EQ(table.substr(cells[0].offset, cells[0].length), "\xC3\xB0x");
  EXPECT_FALSE(cells[0].converted);
  EXPECT_EQ(table.substr(cells[1].offset, cells[1].length), "#\xE6\x97\xA5 ");
  EXPECT_TRUE(cells[1].converted);
}

TEST(TextTableTest, NoRecordsGiveNoTextAtAll) {
  const TableFormatter formatter(DocKind::GH, {{0, {"a", "b", "c", "d"}}});
  // Without a row to write even the title line is dropped, whether there are no records or, as in
  // the next call, none is selected.
  EXPECT_EQ(BuildTextTable(formatter, {}, RecordIndex{0}, 0, false), "");
  EXPECT_EQ(BuildTextTable(formatter, {}, RecordIndex{0, 9}, 1, true), "");
}

}  // namespace
}  // namespace kemx
