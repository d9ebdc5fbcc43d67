#include "formats/cache/cache_loader.h"

#include <gtest/gtest.h>

#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_index_conversion.h"
#include "formats/cache/cache_record.h"
#include "support/cache_builder.h"

namespace kemx {
namespace {

using test::AsBytes;
using test::Bytes;
using test::CacheFolder;
using test::CacheIndexBuilder;
using test::CacheRow;
using test::IndexEntry;
using test::TaggedItemBytes;

constexpr int64_t kUnindexedTime = 1000000000;
constexpr uint32_t kHtmlSize = static_cast<uint32_t>(test::kHtmlContent.size());

class CountingProgress final : public ProgressPort {
 public:
  explicit CountingProgress(int cancelAtCheck = 0) : cancelAtCheck_(cancelAtCheck) {}
  void Progress(uint64_t done, uint64_t total) override {
    EXPECT_LE(done, total);
    last = {done, total};
  }
  bool CancelRequested() override { return ++checks == cancelAtCheck_; }

  int checks = 0;
  std::pair<uint64_t, uint64_t> last{};

 private:
  int cancelAtCheck_;
};

std::vector<CacheRow> RowsOf(const LoadResult& result) {
  if (!result) return {};
  Bytes image = result->document.image;
  EXPECT_EQ(image.size(), result->document.size + 1u);
  EXPECT_EQ(image.back(), 0);
  image.pop_back();
  const std::optional<std::vector<CacheRow>> rows = test::DecodeCacheImage(image);
  EXPECT_TRUE(rows.has_value());
  if (!rows) return {};
  EXPECT_EQ(rows->size(), result->document.count);
  return *rows;
}

LoadResult Load(const CacheFolder& folder, bool checkCacheFiles, ProgressPort& progress) {
  return LoadCacheIndex(folder.IndexPath(), "DCACHE4.URL", checkCacheFiles, progress);
}

LoadResult Load(const CacheFolder& folder, bool checkCacheFiles = true) {
  NoProgress progress;
  return Load(folder, checkCacheFiles, progress);
}

void SetTime(const std::filesystem::path& path, int64_t time) {
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(time))));
}

CacheRow Unindexed(std::string name, uint32_t size, std::string type) {
  return {" ?: ?", std::move(name), "", static_cast<uint32_t>(kUnindexedTime), 0, size, std::move(type)};
}

// A folder with one file of each kind the loader treats differently.
class CacheFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("opr00001.htm", "  \r\n<!doctype html><html></html>");
    folder_.Write("opr00002.gif", test::kPngContent);  // content says PNG, but a gif is never examined
    folder_.Write("opr00003.JPG", test::kJpegContent);
    folder_.Write("opr00004.xyz", "hello, world!");
    folder_.Write("opr00005", "no extension");
    SetTime(folder_.Write("opr00006.png", test::kPngContent), kUnindexedTime);
    // A group of inner fields before the real ones; its names must not count.
    const Bytes group = TaggedItemBytes(0x10, test::Concat({TaggedItemBytes(0x03, AsBytes("http://decoy/")),
                                                            TaggedItemBytes(0x0D, AsBytes("opr00005"))}));
    const Bytes grouped = test::Concat({group, TaggedItemBytes(0x03, AsBytes("http://h/5")), Bytes{0x8A},
                                        TaggedItemBytes(0x0D, AsBytes("opr00005"))});
    folder_.Write("DCACHE4.URL", CacheIndexBuilder()
                                     .Entry({"http://h/1.html", "opr00001.htm", "text/html", 11, 12})
                                     .Entry({"http://h/2.gif", "opr00002.gif", "image/gif", 21, 22})
                                     .Entry({"http://h/missing", "opr00009.htm", "text/html", 91, 92})
                                     .Entry({"http://h/3.jpg", "opr00003.JPG", std::nullopt, 31, 32})
                                     .Entry({"http://h/again", "opr00001.htm", "text/html", 13, 14})
                                     .Entry({"http://h/4", "opr00004.xyz", "text/html; charset=utf-8", 41, 42})
                                     .Record(0x01, grouped)
                                     .Build());
  }

  std::vector<CacheRow> Expected(bool checked) const {
    return {
        {"http://h/1.html", "opr00001.htm", "text/html", 11, 12, 32, checked ? "HTM" : "htm"},
        {"http://h/2.gif", "opr00002.gif", "image/gif", 21, 22, 16, "gif"},
        {"http://h/3.jpg", "opr00003.JPG", "", 31, 32, 12, checked ? "JPG" : "jpg"},
        {"http://h/4", "opr00004.xyz", "text/html; charset=utf-8", 41, 42, 13, checked ? "HTM" : "xyz"},
        {"http://h/5", "opr00005", "", 0, 0, 12, ""},
        Unindexed("opr00006.png", 16, checked ? "PNG" : "png"),
    };
  }

  CacheFolder folder_;
};

TEST_F(CacheFolderTest, ListsPresentFilesOnceAndAddsUnindexedOnes) {
  for (bool checked : {true, false}) {
    const LoadResult result = Load(folder_, checked);
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(LoadMessages(result).empty());
    EXPECT_EQ(RowsOf(result), Expected(checked)) << "checkCacheFiles " << checked;
  }
}

TEST_F(CacheFolderTest, HandsOverTheIndexTimeAndFormattableRecords) {
  SetTime(folder_.IndexPath(), 1234567890);
  CountingProgress progress;
  const LoadResult result = Load(folder_, true, progress);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result->document.kind, DocKind::Ca);
  EXPECT_EQ(result->document.fileTime, 1234567890);
  EXPECT_EQ(progress.last.first, progress.last.second);
  EXPECT_GT(progress.checks, 0);

  const FormatContext context;
  const CacheFormatter formatter(context);
  uint32_t offset = 0, last = 0;
  std::vector<std::string> names;
  while (offset < result->document.size) {
    names.push_back(*formatter.ColumnText(result->document.image, offset, 1));
    last = offset;
    offset += *formatter.RecordLength(result->document.image, offset);
  }
  EXPECT_EQ(offset, result->document.size);
  EXPECT_EQ(names.size(), result->document.count);
  EXPECT_EQ(*formatter.ColumnText(result->document.image, last, 7), " ?:") << "the unindexed file";
}

TEST_F(CacheFolderTest, StopsWhenAKeyIsPressed) {
  for (int cancelAt : {1, 5, 8}) {  // the first record, the last, the first unindexed check
    for (int i = 0; i < 12; ++i) folder_.Write("opr1000" + std::to_string(i % 10) + "." + std::to_string(i), "x");
    CountingProgress progress(cancelAt);
    const LoadResult result = Load(folder_, true, progress);
    EXPECT_EQ(result.GetError().code, ErrorCode::Interrupted) << cancelAt;
    EXPECT_FALSE(result.Ok()) << cancelAt;
    EXPECT_TRUE(LoadMessages(result).empty()) << cancelAt;
    EXPECT_EQ(progress.checks, cancelAt);
  }
}

TEST(CacheLoader, FindsNoCachedFilesBeforeReadingTheIndex) {
  CacheFolder folder;
  folder.Write("opr0001.htm", "too short a name");
  std::filesystem::create_directory(folder.Path() / "opr00001.htm");
  EXPECT_EQ(Load(folder).GetError().code, ErrorCode::NoCachedFiles) << "no index at all";
  folder.Write("DCACHE4.URL", "not an index");
  const LoadResult result = Load(folder);
  EXPECT_EQ(result.GetError().code, ErrorCode::NoCachedFiles);
  EXPECT_TRUE(LoadMessages(result).empty());
  EXPECT_FALSE(result.Ok());
}

TEST(CacheLoader, RejectsMissingShortAndForeignIndexes) {
  const Bytes cookieHeader{0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x01, 0x00, 0x02};
  const Bytes valid = CacheIndexBuilder().Entry({"http://a/", "opr00001.htm", "text/html", 1, 2}).Build();
  const std::pair<std::optional<Bytes>, std::string> cases[] = {
      {std::nullopt, "DCACHE4.URL を開けません"},
      {Bytes(valid.begin(), valid.begin() + 19), "ファイルの読み込みエラー"},
      {test::Concat({cookieHeader, Bytes(valid.begin() + 12, valid.end())}), "ファイルの読み込みエラー"},
  };
  for (const auto& [index, message] : cases) {
    CacheFolder folder;
    folder.Write("opr00001.htm", test::kHtmlContent);
    if (index) folder.Write("DCACHE4.URL", *index);
    const LoadResult result = Load(folder);
    ASSERT_FALSE(result.Ok()) << message;
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(LoadMessages(result), std::vector<std::string>{message});
  }
}

TEST(CacheLoader, KeepsIndexNamesInsideTheCacheFolder) {
  CacheFolder folder;
  folder.Write("opr00001.htm", test::kHtmlContent);
  SetTime(folder.Path() / "opr00001.htm", kUnindexedTime);
  std::filesystem::create_directory(folder.Path() / "sub");
  folder.Write("sub/opr00002.htm", test::kHtmlContent);
  CacheIndexBuilder index;
  for (const char* name : {"../opr00001.htm", "..\\opr00001.htm", "sub/opr00002.htm", "sub\\opr00002.htm",
                           "/tmp/opr00001.htm", ".."})
    index.Entry({"http://evil/", name, "text/html", 1, 2});
  folder.Write("DCACHE4.URL", index.Build());
  EXPECT_EQ(RowsOf(Load(folder, false)), std::vector<CacheRow>{Unindexed("opr00001.htm", kHtmlSize, "htm")});
}

TEST(CacheLoader, KeepsTheIndexSpellingOfANameMatchedWithoutCase) {
  CacheFolder folder;
  folder.Write("OPR3XRNQ.pas", "program p;");
  folder.Write("opr00001.htm", test::kHtmlContent);
  const std::string zeroInName("opr00001.htm\0junk", 17);
  folder.Write("DCACHE4.URL", CacheIndexBuilder()
                                  .Entry({"http://a/p.pas", "opr3xrnq.PAS", "text/plain", 1, 2})
                                  .Entry({"http://b/", zeroInName, "text/html", 3, 4})
                                  .Build());
  const LoadResult result = Load(folder, true);
  // The type comes from the file found: its extension, confirmed by its content.
  EXPECT_EQ(RowsOf(result), (std::vector<CacheRow>{{"http://a/p.pas", "opr3xrnq.PAS", "text/plain", 1, 2, 10, "PAS"},
                                                   {"http://b/", zeroInName, "text/html", 3, 4, kHtmlSize, "HTM"}}));
  const FormatContext context;
  const CacheFormatter formatter(context);
  const ByteSpan image(result->document.image);
  const uint32_t second = 6 + 14 + 12 + 10 + kCacheRecordFixedSize;  // the first record's length
  EXPECT_EQ(formatter.ColumnText(image, 0, 1), "opr3xrnq.PAS");
  EXPECT_EQ(formatter.ColumnText(image, second, 1), "opr00001.htm");
}

// Each case: the records before a final entry for opr00002.htm; the walk
// either reaches that entry (indexed) or stops first (the file is unindexed).
TEST(CacheLoader, WalksTheIndexUntilARecordCannotBeRead) {
  const auto padded = [](uint8_t tag, size_t size, const std::string& name) {
    // A record of `size` bytes in all, with a URL and file name and an ignored field as padding.
    const Bytes fields = test::Concat({TaggedItemBytes(0x03, AsBytes("http://pad/")), TaggedItemBytes(0x0D, AsBytes(name))});
    const Bytes padding = TaggedItemBytes(0x20, Bytes(size - 3 - fields.size() - 3, 'p'));
    return TaggedItemBytes(tag, test::Concat({fields, padding}));
  };
  struct WalkCase {
    const char* name;
    Bytes before;
    bool reached;
    bool firstConverted;
  };
  const WalkCase cases[] = {
      {"record tag 2 is stepped over", padded(0x02, 100, "opr00001.htm"), true, false},
      {"a record of 7168 bytes is converted", padded(0x01, 7168, "opr00001.htm"), true, true},
      {"a record of 7169 bytes is stepped over", padded(0x01, 7169, "opr00001.htm"), true, false},
      {"a record of 16382 bytes is stepped over", padded(0x01, 16382, "opr00001.htm"), true, false},
      {"a record of 16383 bytes ends the walk", padded(0x01, 16383, "opr00001.htm"), false, false},
      {"a 'negative' length ends the walk", Bytes{0x01, 0xFF, 0xFF}, false, false},
      {"tag 3 ends the walk", padded(0x03, 100, "opr00001.htm"), false, false},
      {"a field running past its record", TaggedItemBytes(0x01, Bytes{0x03, 0x00, 0x09, 'x'}), true, false},
  };
  for (const WalkCase& c : cases) {
    CacheFolder folder;
    folder.Write("opr00001.htm", "a");
    folder.Write("opr00002.htm", "b");
    SetTime(folder.Path() / "opr00001.htm", kUnindexedTime);
    SetTime(folder.Path() / "opr00002.htm", kUnindexedTime);
    folder.Write("DCACHE4.URL",
                 CacheIndexBuilder().Raw(c.before).Entry({"http://b/", "opr00002.htm", std::nullopt, 1, 2}).Build());
    std::vector<CacheRow> expected;
    if (c.firstConverted) expected.push_back({"http://pad/", "opr00001.htm", "", 0, 0, 1, "htm"});
    if (c.reached) expected.push_back({"http://b/", "opr00002.htm", "", 1, 2, 1, "htm"});
    if (!c.firstConverted) expected.push_back(Unindexed("opr00001.htm", 1, "htm"));
    if (!c.reached) expected.push_back(Unindexed("opr00002.htm", 1, "htm"));
    EXPECT_EQ(RowsOf(Load(folder, false)), expected) << c.name;
  }
}

TEST(CacheLoader, ConvertsFieldsWithinTheirLimits) {
  const std::string name62 = "opr00001." + std::string(53, 'n');
  struct FieldCase {
    const char* name;
    IndexEntry entry;
    std::optional<std::string> storedUrl;  // nothing: the record is dropped
  };
  const FieldCase cases[] = {
      {"URL of 5118 bytes", {std::string(5118, 'u'), "opr00001.htm", "m", 1, 2}, std::string(5118, 'u')},
      {"URL of 5119 bytes is emptied", {std::string(5119, 'u'), "opr00001.htm", "m", 1, 2}, ""},
      {"empty URL field", {"", "opr00001.htm", "m", 1, 2}, ""},
      {"name of 62 bytes", {"u", name62, "m", 1, 2}, "u"},
      {"MIME of 46 bytes", {"u", "opr00001.htm", std::string(46, 'm'), 1, 2}, "u"},
      {"MIME of 47 bytes", {"u", "opr00001.htm", std::string(47, 'm'), 1, 2}, std::nullopt},
  };
  for (const FieldCase& c : cases) {
    CacheFolder folder;
    folder.Write(c.entry.name, "x");
    folder.Write("DCACHE4.URL", CacheIndexBuilder().Entry(c.entry).Build());
    const std::vector<CacheRow> rows = RowsOf(Load(folder, false));
    ASSERT_EQ(rows.size(), 1u) << c.name;
    if (c.storedUrl) {
      EXPECT_EQ(rows[0].url, *c.storedUrl) << c.name;
      EXPECT_EQ(rows[0].mime, *c.entry.mime) << c.name;
      EXPECT_EQ(rows[0].time2, 2u) << c.name;
    } else {
      EXPECT_EQ(rows[0].url, " ?: ?") << c.name;
    }
  }
}

TEST(CacheLoader, DropsRecordsWithoutUrlOrWithOutOfRangeNames) {
  CacheFolder folder;
  const std::string name63 = "opr00002." + std::string(54, 'n');
  folder.Write("opr00001.htm", "x");
  folder.Write(name63, "x");
  folder.Write("DCACHE4.URL", CacheIndexBuilder()
                                  .Record(0x01, TaggedItemBytes(0x0D, AsBytes("opr00001.htm")))
                                  .Entry({"u", name63, "m", 1, 2})
                                  .Entry({"u", "opr0000", "m", 1, 2})
                                  .Build());
  const std::vector<CacheRow> rows = RowsOf(Load(folder, false));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].url, " ?: ?");
  EXPECT_EQ(rows[1].url, " ?: ?");
}

// Files listed but gone by the time they are examined, as when another
// program deletes them while the cache loads.
TEST(CacheIndexConversion, DropsFilesThatCannotBeOpenedExceptGifs) {
  CacheFolder folder;
  const Bytes index = CacheIndexBuilder()
                          .Entry({"http://a/1", "opr00001.htm", "text/html", 1, 2})
                          .Entry({"http://a/2", "opr00002.gif", "image/gif", 3, 4})
                          .Build();
  const CacheRow gif{"http://a/2", "opr00002.gif", "image/gif", 3, 4, 20, "gif"};
  for (bool checked : {true, false}) {
    CacheFileList files({{"opr00001.htm", 10}, {"opr00002.gif", 20}, {"opr00003.png", 30}});
    NoProgress progress;
    const CacheConversion conversion = ConvertCacheIndex(index, folder.Path(), files, checked, progress);
    std::vector<CacheRow> expected{gif};
    if (!checked) expected.insert(expected.begin(), {"http://a/1", "opr00001.htm", "text/html", 1, 2, 10, "htm"});
    EXPECT_EQ(test::DecodeCacheImage(conversion.image), expected) << "checkCacheFiles " << checked;
    EXPECT_EQ(conversion.count, expected.size());
    EXPECT_TRUE(files.Entries()[0].used) << "a dropped record keeps its file from the unindexed ones";
  }
}

}  // namespace
}  // namespace kemx
