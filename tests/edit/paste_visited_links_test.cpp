// The visited-links merge where its look-up table and its single growth of
// the image meet records that are not what they claim to be.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edit/paste_records.h"
#include "edit/rows_by_key.h"
#include "support/edit_documents.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::Page;

ByteSpan Span(const std::string& text) { return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

std::optional<uint32_t> TimeOfRow(const test::EditFixture& fixture, uint32_t row) {
  return fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[row] & OffsetMask, 1);
}

bool Paste(test::EditFixture& fixture, const std::vector<std::string>& pages) {
  const std::string block = BuildClipboardBlock(pages);
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::VL);
  NoProgress progress;
  return PasteRecords(fixture.document, Span(block), order, *fixture.formatter, progress).changed;
}

TEST(RowsByKeyTest, RowOfOrAddKeepsTheFirstRowOfEachKeyWhileGrowing) {
  // Keys of every length the hash reads differently (the empty one too),
  // each added twice.
  std::vector<std::string> keys;
  for (size_t length = 0; length <= 40; ++length) keys.push_back(std::string(length, 'u'));
  const std::vector<std::string> once = keys;
  keys.insert(keys.end(), once.begin(), once.end());
  const auto keyOf = [&](uint32_t row) { return Span(keys[row]); };
  RowsByKey table(0);
  for (uint32_t row = 0; row < keys.size(); ++row) {
    const uint32_t held = table.RowOfOrAdd(Span(keys[row]), RowsByKey::Hash(Span(keys[row])), row, keyOf);
    EXPECT_EQ(held, row < keys.size() / 2 ? RowsByKey::kNotFound : row - keys.size() / 2) << keys[row];
  }
  for (uint32_t row = 0; row < keys.size(); ++row)
    EXPECT_EQ(table.RowOf(Span(keys[row]), RowsByKey::Hash(Span(keys[row])), keyOf), row % (keys.size() / 2));
}

TEST(PasteVisitedLinksTest, ARecordWithoutAUrlFieldIsPassedOverAndTheImageGrowsOnce) {
  // The second record's URL length runs past the end of the file: it holds
  // no URL the paste could match, and its bytes must stay as they are.
  const Bytes broken = {0x02, 0x00, 0x06, 0x03, 0x01, 0x00, 'x', 'y', 'z'};
  Bytes records = test::VisitedLink("http://a/", 100);
  records.insert(records.end(), broken.begin(), broken.end());
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(records));
  ASSERT_EQ(fixture.document.recordCount, 2u);
  const uint32_t brokenAt = fixture.document.index[1] & OffsetMask;

  // A new URL pasted three times: appended once, then only a later time counts.
  EXPECT_TRUE(Paste(fixture, {Page("", "http://new/", 100), Page("", "http://a/", 50), Page("", "http://new/", 50),
                              Page("", "http://new/", 200), Page("", "http://a/", 150)}));
  ASSERT_EQ(fixture.document.recordCount, 3u);
  EXPECT_EQ(TimeOfRow(fixture, 0), 150u);
  EXPECT_EQ(Bytes(fixture.document.image.begin() + brokenAt, fixture.document.image.begin() + brokenAt + 9), broken);
  const uint32_t added = fixture.document.index[2] & OffsetMask;
  const uint32_t end = fixture.document.index[3] & OffsetMask;
  EXPECT_EQ(Bytes(fixture.document.image.begin() + added, fixture.document.image.begin() + end),
            test::VisitedLink("http://new/", 200));
  EXPECT_EQ(test::SelectedRows(fixture.document), (std::vector<uint32_t>{0, 2}));
  EXPECT_EQ(fixture.document.size, end);
  EXPECT_EQ(fixture.document.image.size(), end + 2u);
  EXPECT_EQ(fixture.document.image[end], 0);
  EXPECT_EQ(fixture.document.image[end + 1], 0);
}

}  // namespace
}  // namespace kemx
