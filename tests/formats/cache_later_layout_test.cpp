// Cache folders of the browser's later versions, built from the observed layout.
#include <gtest/gtest.h>

#include <chrono>

#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_loader.h"
#include "support/cache_builder.h"
#include "support/cache_later_builder.h"

namespace kemx {
namespace {

using test::CacheFolder;
using test::CacheRow;
using test::LaterEntry;

constexpr int64_t kSessionTime = 1300000000;
constexpr uint64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59
const std::string kHtml(test::kHtmlContent);
const std::string kPng(test::kPngContent);
const std::string kGif(test::kGifContent);
const std::string kBrokenGzip("\x1F\x8B\x08\x00not deflate data at all", 27);

std::vector<CacheRow> RowsOf(const LoadResult& result) {
  if (!result) return {};
  test::Bytes image = result->document.image;
  image.pop_back();
  return test::DecodeCacheImage(image).value_or(std::vector<CacheRow>{});
}

LoadResult Load(const CacheFolder& folder, bool checkCacheFiles = true) {
  NoProgress progress;
  return LoadCacheIndex(folder.Path() / "dcache4.url", "dcache4.url", checkCacheFiles, progress);
}

// Every later entry of the builder has an 8-byte time 2 and an 8-byte expiry an hour after it.
constexpr uint8_t kWideTime2AndExpiry = 2 | 4;
constexpr uint64_t kExpiryAfterTime2 = 3600;

CacheRow Own(std::string url, std::string name, std::string mime, uint64_t time2, uint64_t size, std::string type) {
  CacheRow row{std::move(url), std::move(name), std::move(mime), 0, time2, size, std::move(type)};
  row.wideTimes = kWideTime2AndExpiry;
  row.expiry = time2 + kExpiryAfterTime2;
  return row;
}

CacheRow Slot(std::string url, std::string name, uint8_t slot, uint64_t size, std::string type) {
  CacheRow row{std::move(url), std::move(name), "", 0, 0, size, std::move(type)};
  row.place = 1;
  row.slot = slot;
  row.wideTimes = kWideTime2AndExpiry;
  row.expiry = kExpiryAfterTime2;
  return row;
}

CacheRow Inline(std::string url, std::string body, std::string type, uint8_t encoding = 0, std::string mime = "") {
  CacheRow row{std::move(url), "", std::move(mime), 0, 0, body.size(), std::move(type)};
  row.place = 2;
  row.encoding = encoding;
  row.wideTimes = kWideTime2AndExpiry;
  row.expiry = kExpiryAfterTime2;
  row.inlineBody = std::move(body);
  return row;
}

// One folder with every place a body can be and every name the loader refuses.
class LaterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("g_0000/opr00001.tmp", kHtml);
    folder_.Write("g_0000/opr00002.tmp", test::Gzip(kHtml));
    folder_.Write("g_0001/opr00080.tmp", test::ContainerFile({{1, kGif}, {2, "plain text"}, {3, kHtml}}));
    const std::filesystem::path session = folder_.Write("sesn/opr0000A.tmp", "session data");
    std::filesystem::last_write_time(session, std::filesystem::file_time_type::clock::from_sys(
                                                  std::chrono::sys_seconds(std::chrono::seconds(kSessionTime))));
    folder_.Write("revocation/dcache4.url", test::LaterIndex({}));
    folder_.Write("revocation/g_0000/opr00001.tmp", kHtml);
    folder_.Write("CACHEDIR.TAG", "Signature: 8a477f597d28d172789f06886806bc55");
    outside_.Write("opr00001.tmp", kHtml);
    const std::string outsideName = (outside_.Path() / "opr00001.tmp").string();

    folder_.Write("dcache4.url",
                  test::LaterIndex({
                      {"http://h/page", "g_0000/opr00001.tmp", {}, {}, "text/html", {}, 0, 1300000000, kHtml.size()},
                      {"http://h/i.png", {}, {}, kPng, "image/png", {}, 0, 0, 0},
                      {"http://h/slot3", "g_0001\\opr00080.tmp", 3, {}, {}, {}, 0, 0, 0},
                      {"http://h/slot1", "g_0001/opr00080.tmp", 1, {}, {}, {}, 0, 0, 0},
                      {"http://h/slot7", "g_0001/opr00080.tmp", 7, {}, {}, {}, 0, 0, 0},
                      {"http://h/gz", "g_0000/opr00002.tmp", {}, {}, "text/html", "gzip", 0, kLastSecond, 0},
                      {"http://h/badgz", {}, {}, kBrokenGzip, {}, "gzip", 0, 0, 0},
                      {"http://h/deflate", {}, {}, test::ZlibDeflate(kHtml), {}, "deflate", 0, 0, 0},
                      {"http://h/up", "g_0000/../../opr00001.tmp", {}, {}, {}, {}, 0, 0, 0},
                      {"http://h/abs", outsideName, {}, {}, {}, {}, 0, 0, 0},
                      {"http://h/rev", "revocation/g_0000/opr00001.tmp", {}, {}, {}, {}, 0, 0, 0},
                      {"http://h/again", "g_0000/opr00001.tmp", {}, {}, {}, {}, 0, 0, 0},
                  }));
  }

  CacheFolder folder_;
  CacheFolder outside_;
};

TEST_F(LaterCacheTest, GivesOneRowPerEntryWhereverItsBodyIs) {
  const LoadResult result = Load(folder_);
  ASSERT_TRUE(result.Ok());
  CacheRow gzipped = Own("http://h/gz", "g_0000/opr00002.tmp", "text/html", kLastSecond, test::Gzip(kHtml).size(), "HTM");
  gzipped.encoding = 1;
  CacheRow session{" ?: ?", "sesn/opr0000A.tmp", "", kSessionTime, 0, 12, "tmp"};
  const std::vector<CacheRow> expected{
      Own("http://h/page", "g_0000/opr00001.tmp", "text/html", 1300000000, kHtml.size(), "HTM"),
      Inline("http://h/i.png", kPng, "PNG", 0, "image/png"),
      Slot("http://h/slot3", "g_0001/opr00080.tmp", 3, kHtml.size(), "HTM"),
      Slot("http://h/slot1", "g_0001/opr00080.tmp", 1, kGif.size(), "GIF"),
      gzipped,
      Inline("http://h/badgz", kBrokenGzip, "GZ", 1),
      Inline("http://h/deflate", test::ZlibDeflate(kHtml), "HTM", 2),
      session,
  };
  EXPECT_EQ(RowsOf(result), expected);
}

TEST_F(LaterCacheTest, WithoutChecksTheTypeIsTheExtension) {
  const std::vector<CacheRow> rows = RowsOf(Load(folder_, false));
  ASSERT_EQ(rows.size(), 8u);
  for (const CacheRow& row : rows) EXPECT_EQ(row.type, row.place == 2 ? "" : "tmp") << row.url;
}

TEST_F(LaterCacheTest, TheFileNameColumnSaysWhereTheBodyIs) {
  const LoadResult result = Load(folder_);
  ASSERT_TRUE(result.Ok());
  const FormatContext context;
  const CacheFormatter formatter(context);
  const ByteSpan image(result->document.image);
  std::vector<std::string> names;
  for (uint32_t offset = 0, i = 0; i < 5; ++i, offset += *formatter.RecordLength(image, offset))
    names.push_back(*formatter.ColumnText(image, offset, 1));
  EXPECT_EQ(names, (std::vector<std::string>{"g_0000/opr00001.tmp", "(index)", "g_0001/opr00080.tmp#3",
                                             "g_0001/opr00080.tmp#1", "g_0000/opr00002.tmp"}));
}

TEST_F(LaterCacheTest, ShowsEightByteTimesPast2038) {
  const LoadResult result = Load(folder_);
  ASSERT_TRUE(result.Ok());
  const FormatContext context;
  const CacheFormatter formatter(context);
  const ByteSpan image(result->document.image);
  uint32_t offset = 0;
  for (int i = 0; i < 4; ++i) offset += *formatter.RecordLength(image, offset);
  EXPECT_EQ(formatter.ColumnText(image, offset, 6), FormatDateTime(context.dates, static_cast<int64_t>(kLastSecond)));
  EXPECT_NE(formatter.ColumnText(image, offset, 6), "");
  EXPECT_EQ(formatter.NumericKey(image, offset, 6), kLastSecond);
  // The clipboard form's 32-bit time holds the largest it can.
  EXPECT_TRUE(formatter.ClipboardForm(image, offset)->ends_with("\xFF\xFF\xFF\xFF"));
}

TEST(LaterCache, TheIndexIsFoundWithoutRegardToCase) {
  CacheFolder folder;
  folder.Write("dcache4.url", test::LaterIndex({{"http://h/", {}, {}, kHtml, {}, {}, 0, 0, 0}}));
  NoProgress progress;
  const LoadResult result = LoadCacheIndex(folder.Path() / "DCACHE4.URL", "DCACHE4.URL", true, progress);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.count, 1u);
}

TEST(LaterCache, ATimeFrom2038ShowsOnlyWhenItsFieldIsWide) {
  CacheFolder folder;
  constexpr uint32_t k2038 = 0x80000000;
  folder.Write("dcache4.url", test::LaterIndex({{"http://h/", {}, {}, kHtml, {}, {}, k2038, k2038, 0}}));
  const LoadResult result = Load(folder);
  ASSERT_TRUE(result.Ok());
  const FormatContext context;
  const CacheFormatter formatter(context);
  const ByteSpan image(result->document.image);
  EXPECT_EQ(formatter.ColumnText(image, 0, 2), "");  // 4 bytes: the signed time it always was
  EXPECT_EQ(formatter.ColumnText(image, 0, 6), FormatDateTime(context.dates, k2038));
  EXPECT_NE(formatter.ColumnText(image, 0, 6), "");
  EXPECT_EQ(formatter.NumericKey(image, 0, 2), k2038);
  EXPECT_EQ(formatter.NumericKey(image, 0, 6), k2038);
}

TEST(LaterCache, BodiesInTheIndexAloneAreCachedFiles) {
  CacheFolder folder;
  folder.Write("dcache4.url", test::LaterIndex({{"http://h/", {}, {}, kHtml, "text/html", {}, 0, 0, 0}}));
  const std::vector<CacheRow> rows = RowsOf(Load(folder));
  EXPECT_EQ(rows, (std::vector<CacheRow>{Inline("http://h/", kHtml, "HTM", 0, "text/html")}));

  CacheFolder empty;
  empty.Write("dcache4.url", test::LaterIndex({{"http://h/", "g_0000/opr00001.tmp", {}, {}, {}, {}, 0, 0, 0}}));
  empty.Write("sesn/other.tmp", kHtml);
  const LoadResult none = Load(empty);
  ASSERT_FALSE(none.Ok());
  EXPECT_EQ(none.GetError().code, ErrorCode::NoCachedFiles);
}

TEST(LaterCache, ABrokenContainerOrAMissingFileGivesNoRow) {
  CacheFolder folder;
  std::string overlong = test::ContainerFile({{1, kHtml}});
  overlong += "x";  // the table no longer covers the file
  folder.Write("g_0000/opr00001.tmp", overlong);
  folder.Write("g_0000/opr00002.tmp", test::ContainerFile({{1, kHtml}}).substr(0, 3));
  folder.Write("g_0000/opr00003.tmp", kHtml);
  folder.Write("dcache4.url", test::LaterIndex({
                                  {"http://h/1", "g_0000/opr00001.tmp", 1, {}, {}, {}, 0, 0, 0},
                                  {"http://h/2", "g_0000/opr00002.tmp", 1, {}, {}, {}, 0, 0, 0},
                                  {"http://h/9", "g_0000/opr00009.tmp", {}, {}, {}, {}, 0, 0, 0},
                                  {"http://h/3", "G_0000/OPR00003.TMP", {}, {}, {}, {}, 0, 0, 9},
                              }));
  const std::vector<CacheRow> rows = RowsOf(Load(folder));
  ASSERT_EQ(rows.size(), 3u);
  // The name is looked up without regard to case; 0x08 gives the size when it is not 0.
  EXPECT_EQ(rows[0], Own("http://h/3", "G_0000/OPR00003.TMP", "", 0, 9, "HTM"));
  EXPECT_EQ(rows[1].name, "g_0000/opr00001.tmp");  // neither container holds the entry: unindexed
  EXPECT_EQ(rows[2].name, "g_0000/opr00002.tmp");
}

}  // namespace
}  // namespace kemx
