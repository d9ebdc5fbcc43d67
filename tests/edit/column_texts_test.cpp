// The texts of all a record's columns at once, as a text table reads them,
// are the formatter's texts of each column one by one, as are the cells a
// table writes and the sizes it measures its columns by, for every kind and
// layout: the one-read paths of a kind must not drift from its columns.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/export_fixtures.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

void ExpectSameAsEachColumn(const test::EditFixture& fixture, const std::string& name) {
  const RowFormatter& formatter = *fixture.formatter;
  const ByteSpan image = fixture.document.Image();
  ASSERT_GT(fixture.document.recordCount, 0u) << name;
  for (uint32_t row = 0; row < fixture.document.recordCount; ++row) {
    const uint32_t offset = fixture.document.index[row] & OffsetMask;
    std::array<std::string, kMaxColumns> texts;
    texts.fill("left over");
    formatter.ColumnTexts(image, offset, std::span(texts).first(static_cast<size_t>(formatter.ColumnCount())));
    std::array<size_t, kMaxColumns> sizes;
    sizes.fill(99);
    std::array<std::string, kMaxColumns> room;
    formatter.ColumnTextSizes(image, offset, std::span(room).first(static_cast<size_t>(formatter.ColumnCount())),
                              std::span(sizes).first(static_cast<size_t>(formatter.ColumnCount())));
    std::array<std::string_view, kMaxColumns> cells;
    std::array<std::string, kMaxColumns> cellRoom;
    cellRoom.fill("left over");
    formatter.ColumnCells(image, offset, std::span(cellRoom).first(static_cast<size_t>(formatter.ColumnCount())),
                          std::span(cells).first(static_cast<size_t>(formatter.ColumnCount())));
    for (int column = 1; column <= formatter.ColumnCount(); ++column) {
      EXPECT_EQ(cells[column - 1], texts[column - 1]) << name << " row " << row << " column " << column;
      EXPECT_EQ(texts[column - 1], formatter.ColumnText(image, offset, column).value_or(std::string()))
          << name << " row " << row << " column " << column;
      EXPECT_EQ(sizes[column - 1], texts[column - 1].size()) << name << " row " << row << " column " << column;
    }
  }
}

test::Bytes FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return test::Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ColumnTexts, AreEachColumnsTextForEveryKindAndLayout) {
  using namespace test;
  for (const DocKind kind : {DocKind::VL, DocKind::GH, DocKind::Co, DocKind::Ca})
    ExpectSameAsEachColumn(ThreeRecordsOf(kind), "three records of kind " + std::to_string(int(kind)));
  const std::string profile = KEMX_EXAMPLE_PROFILE;
  ExpectSameAsEachColumn(LoadForEdit(DocKind::GH, FileBytes(profile + "/GLOBAL.DAT")), "example GLOBAL.DAT");
  ExpectSameAsEachColumn(LoadForEdit(DocKind::Co, FileBytes(profile + "/COOKIES4.DAT")), "example COOKIES4.DAT");
  ExpectSameAsEachColumn(LoadForEdit(DocKind::VL, FileBytes(profile + "/VLINK4.DAT")), "example VLINK4.DAT");
  const std::string fourLines = FourLineHistoryRecord("T", "https://a.example/x", "1000000000", "-1") +
                                FourLineHistoryRecord("U", "mailto:x", "0", "7");
  ExpectSameAsEachColumn(LoadForEdit(DocKind::GH, Bytes(fourLines.begin(), fourLines.end())), "four-line history");
  // A title cut at its column's limit, a URL without a scheme, times not shown and one of 32 bits.
  const std::string cut = HistoryRecord(std::string(5000, 't'), "no scheme", "4294967295") +
                          HistoryRecord("", "", "0") + HistoryRecord("T", "http:////x", "12");
  ExpectSameAsEachColumn(LoadForEdit(DocKind::GH, Bytes(cut.begin(), cut.end())), "cut history");
  // The later versions' cookies: 8-byte times, one past 2106, a flag before the fields.
  ExpectSameAsEachColumn(
      LoadForEdit(DocKind::Co, CookieHeaderBytes(0x2001) + DomainHeader("org") + Raw({0x85}) + DomainHeader("later") +
                                   Cookie(LaterVersionCookieFields("late", "1", 5000000000, 1000000000)) +
                                   Cookie(Raw({0x99}) + TextField(0x14, "comment")) + Raw({0x85, 0x84, 0x84})),
      "later cookies");
}

}  // namespace
}  // namespace kemx
