// The visited-links merge where its look-up table and its single growth of
// the image meet records that are not what they claim to be.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edit/paste_records.h"
#include "edit/rows_by_key.h"
#include "edit/save_document.h"
#include "formats/visited_links/visited_links_record.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::Page;

ByteSpan Span(const std::string& text) { return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

std::optional<uint32_t> TimeOfRow(const test::EditFixture& fixture, uint32_t row) {
  return fixture.formatter->NumericKey(fixture.document.Image(), fixture.document.index[row] & OffsetMask, 1);
}

bool PasteBlock(test::EditFixture& fixture, const std::string& block) {
  EditOrder order;
  order.fileOrderKey = FileOrderKeyOf(DocKind::VL);
  NoProgress progress;
  return PasteRecords(fixture.document, Span(block), order, *fixture.formatter, progress).changed;
}

bool Paste(test::EditFixture& fixture, const std::vector<std::string>& pages) {
  return PasteBlock(fixture, BuildClipboardBlock(pages));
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

Bytes ImageOf(const test::EditFixture& fixture) {
  const ListDocument& document = fixture.document;
  return Bytes(document.image.begin(), document.image.begin() + (document.index[document.recordCount] & OffsetMask));
}

TEST(PasteVisitedLinksTest, LongRecordsAndATagZeroFieldTravelWholeIntoAnEmptyFileAndSaveBack) {
  // Records of 4187 bytes (a real file holds one) and of 32767, the most a
  // length states, and one that ends with a field of tag 0.
  const std::string url4177 = "http://long/" + std::string(4165, 'a');
  const std::string url32757 = "http://longest/" + std::string(kMaxWrittenVisitedLinkUrl - 15, 'b');
  const Bytes tagZero = test::Record(0x02, test::Field(0x03, "http://zero/"), test::Field(0x04, test::BigEndian32(9)),
                                     test::FieldWithLength(0x00, 4, {0x80, 0x00, 0x00, 0x0B}));
  const Bytes file = test::VisitedLinksFile(
      test::Concat(test::VisitedLink(url4177, 100), tagZero, test::VisitedLink(url32757, 200)));
  test::EditFixture source = test::LoadForEdit(DocKind::VL, file);
  ASSERT_EQ(source.document.recordCount, 3u);
  EXPECT_EQ(test::ColumnOfRows(source, 3)[2], url32757.substr(7));

  // Saved back byte for byte.
  test::TempDir dir;
  NoProgress progress;
  const SaveRequest request{dir.Path() / "VLINK4.DAT", "VLINK4.DAT", FileOrderKeyOf(DocKind::VL), 1};
  ASSERT_TRUE(SaveDocument(source.document, request, *source.formatter, progress).saved.Ok());
  EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), std::string(file.begin(), file.end()));

  // Copied and pasted into the browser's empty file (its header alone): every URL whole.
  test::EditFixture empty = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile({}));
  ASSERT_EQ(empty.document.recordCount, 0u);
  EXPECT_TRUE(PasteBlock(empty, test::CopyBlock(source)));
  EXPECT_EQ(ImageOf(empty), test::VisitedLinksFile(test::Concat(test::VisitedLink(url4177, 100),
                                                                test::VisitedLink("http://zero/", 9),
                                                                test::VisitedLink(url32757, 200))));
}

TEST(PasteVisitedLinksTest, AUrlTooLongForAWrittenRecordIsNotAppendedAndTheMergeGoesOn) {
  // Its record would be longer than the loader takes; the URL is not cut either.
  test::EditFixture fixture = test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(test::VisitedLink("http://a/", 1)));
  EXPECT_TRUE(Paste(fixture, {Page("", std::string(kMaxWrittenVisitedLinkUrl + 1, 'd'), 5), Page("", "http://a/", 7)}));
  EXPECT_EQ(fixture.document.recordCount, 1u);
  EXPECT_EQ(TimeOfRow(fixture, 0), 7u);
}

}  // namespace
}  // namespace kemx
