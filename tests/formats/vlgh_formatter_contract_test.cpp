// What every formatter of these kinds promises: requests outside its table
// give nothing, and a record cut short by the end of the data is read only
// up to that end.
#include <gtest/gtest.h>

#include "formats/row_formatters.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

// One image per document kind, with the offset at which its record starts.
struct Fixture {
  DocKind kind;
  test::Bytes image;
  uint32_t offset;
};

// Both records carry the time 77, as a big-endian number in one and as decimal text in the other,
// so that one key expectation fits both kinds.
std::vector<Fixture> Fixtures() {
  using namespace test;
  const Bytes record = Record(0x02, Field(0x03, "http://x.example/a"), Field(0x04, BigEndian32(77)),
                              Field(0x22, Field(0x23, "anchor")));
  const std::string history = HistoryRecord("Title", "http://x.example/", "77");
  return {{DocKind::VL, VisitedLinksFile(record), 12}, {DocKind::GH, Bytes(history.begin(), history.end()), 0}};
}

TEST(VlghFormatterContractTest, UnsupportedRequestsGiveNothing) {
  const FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    const auto formatter = MakeRowFormatter(f.kind, context);
    ASSERT_TRUE(formatter);
    EXPECT_EQ(formatter->Kind(), f.kind);
    EXPECT_EQ(formatter->ColumnCount(), 4);
    // 0x81 is 1 with a high bit set; code that dropped the bit would wrongly answer for column 1.
    for (int column : {-1, 0, 5, 0x81}) EXPECT_FALSE(formatter->ColumnText(f.image, f.offset, column));
    for (int column = 2; column <= 4; ++column) EXPECT_FALSE(formatter->NumericKey(f.image, f.offset, column));
    EXPECT_FALSE(formatter->RecordLength(f.image, f.offset));
    EXPECT_FALSE(formatter->Comparison(f.image, f.offset));
    EXPECT_EQ(formatter->NumericKey(f.image, f.offset, 1), 77u);
    // An offset equal to the size already lies past the last byte.
    EXPECT_FALSE(formatter->ColumnText(f.image, static_cast<uint32_t>(f.image.size()), 2));
  }
}

// Tries each length from no record bytes at all up to one byte short of the full image.
TEST(VlghFormatterContractTest, TruncatedRecordsAreReadWithinTheData) {
  const FormatContext context = test::UtcFormatContext();
  for (const Fixture& f : Fixtures()) {
    const auto formatter = MakeRowFormatter(f.kind, context);
    for (size_t size = f.offset; size < f.image.size(); ++size) {
      // An exact-size copy, so that a sanitizer sees any read past the end.
      const std::vector<uint8_t> cut(f.image.begin(), f.image.begin() + size);
      for (int column = 1; column <= 4; ++column) {
        const std::optional<std::string> text = formatter->ColumnText(cut, f.offset, column);
        // Column 1 is exempt because a date is formatted, not copied: four bytes of time can
        // become 18 characters. The other texts come out of the record and cannot be longer than
        // what is left of it.
        if (text && column > 1) {
          EXPECT_LE(text->size(), size - f.offset);
        }
      }
      // The results do not matter here; the calls are made for the reads they cause.
      formatter->NumericKey(cut, f.offset, 1);
      formatter->ClipboardForm(cut, f.offset);
    }
  }
}

// Runs over kAllDocKinds, so a kind added there without a formatter fails here. A
// default-constructed context is enough to create them.
TEST(VlghFormatterContractTest, EveryKindHasItsFormatter) {
  const FormatContext context;
  for (DocKind kind : kAllDocKinds) {
    const std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(kind, context);
    ASSERT_TRUE(formatter);
    EXPECT_EQ(formatter->Kind(), kind);
  }
}

}  // namespace
}  // namespace kemx
