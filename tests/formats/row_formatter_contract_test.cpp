// What every formatter promises, whatever its kind: requests outside its
// table give nothing, and a record cut short by the end of the data is read
// only up to that end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>

#include "formats/row_formatters.h"
#include "support/cache_builder.h"
#include "support/cookie_builder.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

struct Fixture {
  DocKind kind;
  test::Bytes image;
  uint32_t offset;
  uint32_t recordLength;           // the record's bytes from `offset`
  int timeColumn;                  // a column sorted by its number, the time 77
  std::vector<int> copiedColumns;  // columns whose text is bytes of the record
  HistoryLayout layout = HistoryLayout::ThreeLines;
};

std::vector<Fixture> Fixtures() {
  std::vector<Fixture> fixtures;
  {
    using namespace test;
    const Bytes record = Record(0x02, Field(0x03, "http://x.example/a"), Field(0x04, BigEndian32(77)),
                                Field(0x22, Field(0x23, "anchor")));
    const Bytes file = VisitedLinksFile(record);
    fixtures.push_back({DocKind::VL, file, 12, static_cast<uint32_t>(file.size() - 12), 1, {2, 3, 4}});
    const std::string history = HistoryRecord("Title", "http://x.example/", "77");
    fixtures.push_back({DocKind::GH, Bytes(history.begin(), history.end()), 0, static_cast<uint32_t>(history.size()),
                        1, {2, 3, 4}});
    const std::string fourLines = FourLineHistoryRecord("Title", "http://x.example/", "77", "-1");
    fixtures.push_back({DocKind::GH, Bytes(fourLines.begin(), fourLines.end()), 0,
                        static_cast<uint32_t>(fourLines.size()), 1, {2, 3, 4}, HistoryLayout::FourLines});
  }
  {
    using namespace test;
    // A converted record: it repeats its headers and closes them again.
    const Bytes fields = TextField(0x10, "id") + TextField(0x11, "42") + TimeField(0x12, 77) + TimeField(0x13, 5) +
                         TextField(0x14, "note") + TextField(0x15, "http://c/") + TextField(0x16, ".example.com") +
                         TextField(0x17, "/x") + TextField(0x18, "last");
    const Bytes record = DomainHeader("com") + Raw({0x85}) + DomainHeader("example") + PathHeader("x") +
                         Cookie(fields) + Raw({0x85, 0x85, 0x84, 0x84});
    fixtures.push_back({DocKind::Co, Bytes(12, 0) + record, 12, static_cast<uint32_t>(record.size()), 1,
                        {4, 5, 6, 7, 8, 9, 10}});
  }
  {
    test::Bytes image;
    test::AppendCacheRow(image, {"http://x.example/a.html", "opr00001.htm", "text/html", 77, 88, 1234, "HTM"});
    fixtures.push_back({DocKind::Ca, image, 0, static_cast<uint32_t>(image.size()), 2, {1, 4, 5, 7, 8}});
  }
  return fixtures;
}

TEST(RowFormatterContractTest, UnsupportedRequestsGiveNothing) {
  const FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(static_cast<int>(f.kind));
    const auto formatter = MakeRowFormatter(f.kind, context, f.layout);
    ASSERT_TRUE(formatter);
    EXPECT_EQ(formatter->Kind(), f.kind);
    const int columns = formatter->ColumnCount();
    for (int column : {-1, 0, columns + 1, 0x81}) EXPECT_FALSE(formatter->ColumnText(f.image, f.offset, column));
    for (int column = 1; column <= columns; ++column) {
      EXPECT_TRUE(formatter->ColumnText(f.image, f.offset, column)) << column;
      EXPECT_EQ(formatter->NumericKey(f.image, f.offset, column).has_value(), formatter->HasNumericKey(column))
          << column;
    }
    EXPECT_EQ(formatter->NumericKey(f.image, f.offset, f.timeColumn), 77u);
    EXPECT_EQ(formatter->ColumnTime(f.image, f.offset, f.timeColumn), 77);
    // Only the kinds whose records vary in layout tell their length, and only cookies compare by location.
    const bool measured = f.kind == DocKind::Co || f.kind == DocKind::Ca;
    EXPECT_EQ(formatter->RecordLength(f.image, f.offset), measured ? std::optional(f.recordLength) : std::nullopt);
    EXPECT_EQ(formatter->Comparison(f.image, f.offset).has_value(), f.kind == DocKind::Co);
    // Only the fourth line of a four-line history lies beyond the columns and the clipboard form.
    const bool fourthLine = f.layout == HistoryLayout::FourLines;
    EXPECT_EQ(formatter->ClipboardAppendix(f.image, f.offset).has_value(), fourthLine);
    EXPECT_EQ(formatter->FieldsBeyondColumns(f.image, f.offset).size(), fourthLine ? 1u : 0u);
    // A record at the end of the data has no bytes to show.
    const uint32_t end = static_cast<uint32_t>(f.image.size());
    for (int column : f.copiedColumns) EXPECT_EQ(formatter->ColumnText(f.image, end, column).value_or(""), "") << column;
  }
}

TEST(RowFormatterContractTest, TruncatedRecordsAreReadWithinTheData) {
  const FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(static_cast<int>(f.kind));
    const auto formatter = MakeRowFormatter(f.kind, context, f.layout);
    for (size_t size = f.offset; size < f.image.size(); ++size) {
      // An exact-size copy, so that a sanitizer sees any read past the end.
      const std::vector<uint8_t> cut(f.image.begin(), f.image.begin() + size);
      for (int column = 1; column <= formatter->ColumnCount(); ++column) {
        const std::optional<std::string> text = formatter->ColumnText(cut, f.offset, column);
        const bool copied = std::find(f.copiedColumns.begin(), f.copiedColumns.end(), column) != f.copiedColumns.end();
        if (text && copied) {
          EXPECT_LE(text->size(), size - f.offset) << column;
        }
        formatter->NumericKey(cut, f.offset, column);
        formatter->ColumnTime(cut, f.offset, column);
      }
      std::array<std::optional<std::string_view>, kMaxColumns> views;
      formatter->ColumnViews(cut, f.offset, std::span(views).first(formatter->ColumnCount()));
      for (const std::optional<std::string_view>& view : views)
        if (view && !view->empty()) {
          EXPECT_GE(reinterpret_cast<const uint8_t*>(view->data()), cut.data());
          EXPECT_LE(reinterpret_cast<const uint8_t*>(view->data() + view->size()), cut.data() + cut.size());
        }
      if (const std::optional<uint32_t> length = formatter->RecordLength(cut, f.offset)) {
        EXPECT_LE(*length, size - f.offset);
      }
      formatter->ClipboardForm(cut, f.offset);
      formatter->Comparison(cut, f.offset);
      if (const std::optional<std::string> appendix = formatter->ClipboardAppendix(cut, f.offset)) {
        EXPECT_LE(appendix->size(), size - f.offset);
      }
      for (const DetailField& field : formatter->FieldsBeyondColumns(cut, f.offset))
        EXPECT_LE(field.text.size(), size - f.offset);
    }
  }
}

// Stands in for a code page table: every byte becomes "*", so a test sees
// which columns the formatter converted.
class StarringConverter final : public Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override { text.assign(text.size(), '*'); }
};

TEST(RowFormatterContractTest, ColumnsTellWhetherTheirTextWasConverted) {
  const StarringConverter converter;
  FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(static_cast<int>(f.kind));
    const auto formatter = MakeRowFormatter(f.kind, context);
    for (int column = 1; column <= formatter->ColumnCount(); ++column) {
      context.converter = nullptr;
      context.utfDecode = true;
      const std::string plain = formatter->ColumnText(f.image, f.offset, column).value();
      EXPECT_FALSE(formatter->ConvertsColumn(column)) << column;  // no table: nothing converts
      context.converter = &converter;
      const bool converted = formatter->ColumnText(f.image, f.offset, column).value() != plain;
      EXPECT_EQ(formatter->ConvertsColumn(column), converted) << column;
      context.utfDecode = false;
      EXPECT_FALSE(formatter->ConvertsColumn(column)) << column;
    }
  }
}

TEST(RowFormatterContractTest, ColumnViewsAreTheTextsOfTheColumnsLeftUnconverted) {
  const StarringConverter converter;
  FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(static_cast<int>(f.kind));
    const auto formatter = MakeRowFormatter(f.kind, context, f.layout);
    const std::array<const Utf8Converter*, 2> tables{nullptr, &converter};
    for (const Utf8Converter* table : tables) {
      context.converter = table;
      context.utfDecode = true;
      std::array<std::optional<std::string_view>, kMaxColumns> views;
      views.fill(std::string_view("stale"));
      formatter->ColumnViews(f.image, f.offset, std::span(views).first(formatter->ColumnCount()));
      for (int column = 1; column <= formatter->ColumnCount(); ++column) {
        const std::optional<std::string_view>& view = views[column - 1];
        if (!view) continue;
        EXPECT_EQ(*view, formatter->ColumnText(f.image, f.offset, column).value()) << column;
        EXPECT_FALSE(formatter->ConvertsColumn(column)) << column;
      }
    }
  }
}

TEST(RowFormatterContractTest, EveryKindHasItsFormatter) {
  const FormatContext context;
  for (DocKind kind : kAllDocKinds) {
    const std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(kind, context);
    ASSERT_TRUE(formatter);
    EXPECT_EQ(formatter->Kind(), kind);
  }
}

}  // namespace
}  // namespace kemx
