#include "document/record_index_builder.h"

#include <gtest/gtest.h>

#include "formats/global_history/global_history_formatter.h"
#include "formats/visited_links/visited_links_formatter.h"
#include "formats/record_file_loader.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::Concat;
using test::HistoryRecord;

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Records whose first byte is their length, for the measured kinds.
class FirstByteLengthFormatter final : public RowFormatter {
 public:
  explicit FirstByteLengthFormatter(DocKind kind) : kind_(kind) {}
  DocKind Kind() const override { return kind_; }
  std::optional<std::string> ColumnText(ByteSpan, uint32_t, int) const override { return std::string(); }
  bool HasNumericKey(int) const override { return false; }
  std::optional<uint64_t> NumericKey(ByteSpan, uint32_t, int) const override { return std::nullopt; }
  std::optional<uint32_t> RecordLength(ByteSpan image, uint32_t offset) const override {
    const std::optional<uint8_t> length = ReadU8(image, offset);
    if (!length || *length == 0xFF) return std::nullopt;  // 0xFF: the formatter has no answer
    return *length;
  }
  std::optional<std::string> ClipboardForm(ByteSpan, uint32_t) const override { return std::nullopt; }

 private:
  DocKind kind_;
};

class RecordIndexBuilderTest : public testing::Test {
 protected:
  std::optional<RecordIndex> Build(DocKind kind, const Bytes& data, uint32_t count) const {
    Bytes image = data;
    image.push_back(0);
    const RowFormatter& formatter = kind == DocKind::VL ? static_cast<const RowFormatter&>(visited) : history;
    return BuildRecordIndex(kind, image, static_cast<uint32_t>(data.size()), count, formatter);
  }

  FormatContext context = test::UtcFormatContext();
  VisitedLinksFormatter visited{context};
  GlobalHistoryFormatter history{context, HistoryLayout::ThreeLines};
};

TEST_F(RecordIndexBuilderTest, VisitedLinks) {
  const Bytes record = test::VisitedLink("http://www.example.com/", 1);  // 36 bytes
  EXPECT_EQ(Build(DocKind::VL, test::VisitedLinksFile({}), 0), (RecordIndex{12}));
  EXPECT_EQ(Build(DocKind::VL, test::VisitedLinksFile(Concat(record, record)), 2), (RecordIndex{12, 48, 84}));
  // The short tail that the loader ignores is not indexed.
  EXPECT_EQ(Build(DocKind::VL, test::VisitedLinksFile(Concat(record, Bytes(8, 1))), 1), (RecordIndex{12, 48}));
  EXPECT_EQ(Build(DocKind::VL, test::VisitedLinksFile(record), 2), std::nullopt);
  const Bytes cut = test::VisitedLinksFile(record);
  EXPECT_EQ(Build(DocKind::VL, Bytes(cut.begin(), cut.end() - 1), 1), std::nullopt);
}

TEST_F(RecordIndexBuilderTest, GlobalHistory) {
  const std::string one = HistoryRecord("a", "b", "1");
  EXPECT_EQ(Build(DocKind::GH, TextBytes(one), 1), (RecordIndex{0, 6}));
  const std::string three = HistoryRecord("Title", "http://x/", "10") + HistoryRecord("", "", "") + one;
  EXPECT_EQ(Build(DocKind::GH, TextBytes(three), 3), (RecordIndex{0, 19, 22, 28}));
  // Bytes after the last record (the loader accepts them) belong to it and never add an entry.
  EXPECT_EQ(Build(DocKind::GH, TextBytes(one + "trailing text"), 1), (RecordIndex{0, 19}));
  EXPECT_EQ(Build(DocKind::GH, TextBytes(one), 2), std::nullopt);
}

TEST_F(RecordIndexBuilderTest, SizeBeyondTheImageFails) {
  const Bytes image = TextBytes(HistoryRecord("a", "b", "1"));
  EXPECT_EQ(BuildRecordIndex(DocKind::GH, image, static_cast<uint32_t>(image.size() + 1), 1, history), std::nullopt);
}

TEST(MeasuredRecordIndexTest, CookiesFromTwelveCacheFromZero) {
  const FirstByteLengthFormatter cookies(DocKind::Co);
  const FirstByteLengthFormatter cache(DocKind::Ca);
  const Bytes cookieImage = Concat(Bytes(12, 0), Bytes{3, 0, 0, 2, 0}, Bytes{0});
  EXPECT_EQ(BuildRecordIndex(DocKind::Co, cookieImage, 17, 2, cookies), (RecordIndex{12, 15, 17}));
  const Bytes cacheImage{4, 0, 0, 0, 1, 0};
  EXPECT_EQ(BuildRecordIndex(DocKind::Ca, cacheImage, 5, 2, cache), (RecordIndex{0, 4, 5}));
}

TEST(MeasuredRecordIndexTest, FailsWithoutAnAnswerOrOutsideTheData) {
  const FirstByteLengthFormatter cache(DocKind::Ca);
  struct Case {
    const char* name;
    Bytes image;
    uint32_t size;
  };
  const Case cases[] = {
      {"NoAnswer", {2, 0, 0xFF, 0, 0}, 4},
      {"ZeroLength", {2, 0, 0, 9, 0}, 4},
      {"PastSize", {2, 0, 3, 0, 0}, 4},
      {"TooFewRecords", {2, 0, 2, 0, 0}, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildRecordIndex(DocKind::Ca, c.image, c.size, 3, cache), std::nullopt) << c.name;
}

TEST_F(RecordIndexBuilderTest, LargeFilesAcrossManySegments) {
  std::string text;
  for (uint32_t i = 0; i < 30000; ++i)
    text += HistoryRecord("Page " + std::to_string(i), "http://host" + std::to_string(i % 97) + ".example/",
                          std::to_string(1000000000 + i));
  ASSERT_GT(text.size(), 10u * 65536);
  const LoadResult history = CheckVisitedOrHistory(TextBytes(text), true, "GLOBAL.DAT", "/GLOBAL.DAT", 0);
  ASSERT_TRUE(history.Ok());
  const LoadedDocument& gh = history->document;
  ASSERT_EQ(gh.count, 30000u);
  const std::optional<RecordIndex> ghIndex = BuildRecordIndex(DocKind::GH, gh.image, gh.size, gh.count, this->history);
  ASSERT_TRUE(ghIndex);
  ASSERT_EQ(ghIndex->size(), 30001u);
  EXPECT_EQ(ghIndex->back(), gh.size);
  for (uint32_t i : {0u, 1u, 6553u, 29999u}) {
    EXPECT_EQ(this->history.ColumnText(gh.image, (*ghIndex)[i], 2), "Page " + std::to_string(i));
    EXPECT_EQ(this->history.NumericKey(gh.image, (*ghIndex)[i], 1), 1000000000 + i);
  }
  EXPECT_EQ(HistoryOrder(*ghIndex, gh.count, gh.image, this->history), 1);

  Bytes records;
  for (uint32_t i = 0; i < 20000; ++i)
    test::AppendTo(records, test::VisitedLink("http://site" + std::to_string(i) + ".example/", 2000000000 - i));
  const LoadResult visitedLoad = CheckVisitedOrHistory(test::VisitedLinksFile(records), false, "V", "/V", 0);
  ASSERT_TRUE(visitedLoad.Ok());
  const LoadedDocument& vl = visitedLoad->document;
  ASSERT_EQ(vl.count, 20000u);
  const std::optional<RecordIndex> vlIndex = BuildRecordIndex(DocKind::VL, vl.image, vl.size, vl.count, visited);
  ASSERT_TRUE(vlIndex);
  EXPECT_EQ(vlIndex->back(), vl.size);
  EXPECT_EQ(visited.ColumnText(vl.image, (*vlIndex)[19999], 3), "site19999.example/");
  EXPECT_EQ(visited.NumericKey(vl.image, (*vlIndex)[19999], 1), 2000000000u - 19999);
}

TEST_F(RecordIndexBuilderTest, HistoryOrderFollowsMostSteps) {
  struct Case {
    const char* name;
    std::vector<const char*> times;
    int order;
  };
  const Case cases[] = {
      {"Rising", {"10", "20", "30"}, 1},
      {"Falling", {"30", "20", "10"}, -1},
      {"OneAboveZero", {"5"}, 1},
      {"AllZero", {"0", "0"}, -1},
      {"MostlyFalling", {"50", "40", "45", "30", "20"}, -1},
      {"ComparedSigned", {"2147483647", "2147483648"}, -1},  // the second is negative as 32-bit
  };
  for (const Case& c : cases) {
    std::string text;
    for (const char* time : c.times) text += HistoryRecord("t", "u", time);
    const Bytes image = TextBytes(text + '\0');
    const uint32_t count = static_cast<uint32_t>(c.times.size());
    const std::optional<RecordIndex> index =
        BuildRecordIndex(DocKind::GH, image, static_cast<uint32_t>(text.size()), count, history);
    ASSERT_TRUE(index) << c.name;
    EXPECT_EQ(HistoryOrder(*index, count, image, history), c.order) << c.name;
  }
}

TEST_F(RecordIndexBuilderTest, HistoryOrderReportsAMissingAnswer) {
  const Bytes image = TextBytes(HistoryRecord("t", "u", "1"));
  EXPECT_EQ(HistoryOrder(RecordIndex{static_cast<uint32_t>(image.size() + 5), 0}, 1, image, history), 0);
}

}  // namespace
}  // namespace kemx
