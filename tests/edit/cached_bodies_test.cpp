// Copying out and deleting the bodies of a later cache: own files, slots of
// a shared file and bodies held in the index.
#include <gtest/gtest.h>

#include <map>

#include "edit/cached_file_deletion.h"
#include "edit/copy_out.h"
#include "edit/delete_records.h"
#include "formats/cache/cache_body.h"
#include "formats/cache/cache_formatter.h"
#include "formats/cache/cache_loader.h"
#include "support/cache_builder.h"
#include "support/cache_later_builder.h"
#include "support/edit_documents.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

using test::LaterEntry;

const std::string kHtml(test::kHtmlContent);
const std::string kPng(test::kPngContent);
const std::string kBrokenGzip("\x1F\x8B\x08\x00not deflate data at all", 27);

class CachedBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cache_.Write("g_0000/opr00001.tmp", kPng);
    cache_.Write("g_0000/opr00002.tmp", test::Gzip(kHtml));
    cache_.Write("g_0001/opr00080.tmp", test::ContainerFile({{1, "first"}, {2, "second"}, {3, kHtml}}));
    cache_.Write("dcache4.url",
                 test::LaterIndex({
                     {"http://h/a.png", "g_0000/opr00001.tmp", {}, {}, "image/png", {}, 0, 0, 0},
                     {"http://h/gz", "g_0000/opr00002.tmp", {}, {}, "text/html", "gzip", 0, 0, 0},
                     {"http://h/slot3", "g_0001/opr00080.tmp", 3, {}, {}, {}, 0, 0, 0},
                     {"http://h/slot1", "g_0001/opr00080.tmp", 1, {}, {}, {}, 0, 0, 0},
                     {"http://h/i.png", {}, {}, kPng, "image/png", {}, 0, 0, 0},
                     {"http://h/badgz", {}, {}, kBrokenGzip, {}, "gzip", 0, 0, 0},
                     {"http://h/deflate", {}, {}, test::ZlibDeflate(kHtml), {}, "deflate", 0, 0, 0},
                 }));
    NoProgress progress;
    LoadResult loaded = LoadCacheIndex(IndexPath(), "dcache4.url", true, progress);
    ASSERT_TRUE(loaded.Ok());
    document_.kind = DocKind::Ca;
    document_.image = std::move(loaded->document.image);
    document_.size = loaded->document.size;
    document_.recordCount = loaded->document.count;
    uint32_t offset = 0;
    for (uint32_t i = 0; i < document_.recordCount; ++i, offset += *formatter_.RecordLength(document_.Image(), offset))
      document_.index.push_back(offset);
    document_.index.push_back(offset);
  }

  std::filesystem::path IndexPath() const { return cache_.Path() / "dcache4.url"; }
  CacheRecordView Record(uint32_t row) const {
    return *ReadCacheRecord(document_.Image(), document_.index[row] & OffsetMask);
  }

  test::CacheFolder cache_;
  test::TempDir out_;
  FormatContext context_;
  CacheFormatter formatter_{context_};
  ListDocument document_;
};

TEST_F(CachedBodiesTest, CopyOutWritesEachBodyInflatedWhereEncoded) {
  ASSERT_EQ(document_.recordCount, 7u);
  const std::string expected[] = {kPng, kHtml, kHtml, "first", kPng, kBrokenGzip, kHtml};
  for (uint32_t row = 0; row < 7; ++row) {
    const std::filesystem::path destination = out_.Path() / ("copy" + std::to_string(row));
    const CopyResult result = CopyCachedBody(destination, IndexPath(), Record(row));
    EXPECT_TRUE(result.bothOpened) << row;
    EXPECT_TRUE(result.messages.empty()) << row;
    EXPECT_EQ(test::ReadFileText(destination), expected[row]) << row;
  }
}

TEST_F(CachedBodiesTest, ProposedNamesTakeTheRecognisedTypesExtension) {
  const std::pair<uint32_t, std::string> cases[] = {{0, "h_a.png"}, {1, "opr00002.htm"}, {2, "opr00080.htm"}, {4, "h_i.png"},
                                                    {6, "cached_file.htm"}};
  for (const auto& [row, name] : cases) {
    const uint32_t offset = document_.index[row];
    EXPECT_EQ(ProposeCopyName(*formatter_.ColumnText(document_.Image(), offset, 4),
                              *formatter_.ColumnText(document_.Image(), offset, 8), CopyOwnName(Record(row))),
              name)
        << row;
  }
}

TEST_F(CachedBodiesTest, CopyingASlotOntoItsSharedFileIsRefused) {
  const std::filesystem::path container = cache_.Path() / "g_0001/opr00080.tmp";
  const std::string before = test::ReadFileText(container);
  const CopyResult result = CopyCachedBody(container, IndexPath(), Record(2));
  EXPECT_FALSE(result.bothOpened);
  EXPECT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(test::ReadFileText(container), before);
}

TEST_F(CachedBodiesTest, DeletingKeepsASharedFileWhileAnotherRowUsesIt) {
  std::vector<std::filesystem::path> removed;
  const auto remove = [&removed](const std::filesystem::path& file) { removed.push_back(file); };
  const auto deleteRows = [&](std::initializer_list<uint32_t> rows) {
    test::Select(document_, rows);
    CachedFileDeletion files(document_, IndexPath(), remove);
    NoProgress progress;
    const DeleteResult result =
        DeleteSelectedRecords(document_, 0, EditOrder{}, formatter_, progress,
                              [&](uint32_t offset, uint32_t) { files.Removed(document_.Image(), offset); });
    EXPECT_TRUE(result.deleted);
    return files.KeptMessages();
  };
  // Slot 3 and the inline PNG go; slot 1 still uses the shared file.
  EXPECT_EQ(deleteRows({2, 4}), (Messages{FormatMessage(kSharedFilesKept, "1"), FormatMessage(kInlineBodiesKept, "1")}));
  EXPECT_TRUE(removed.empty());
  // Now slot 1 (row 2 since) is the last user, and row 0 has its own file.
  EXPECT_EQ(deleteRows({0, 2}), Messages{});
  EXPECT_EQ(removed, (std::vector<std::filesystem::path>{cache_.Path() / "g_0000/opr00001.tmp",
                                                         cache_.Path() / "g_0001/opr00080.tmp"}));
}

TEST_F(CachedBodiesTest, AFolderReplacedByALinkAfterTheLoadIsNotFollowed) {
  // Outside the cache, files of the same names and other bodies.
  const test::TempDir outside;
  outside.Write("opr00001.tmp", "outside");
  outside.Write("opr00002.tmp", "outside");
  std::filesystem::remove_all(cache_.Path() / "g_0000");
  std::filesystem::create_directory_symlink(outside.Path(), cache_.Path() / "g_0000");
  const std::filesystem::path destination = out_.Path() / "copy";
  EXPECT_FALSE(CachedBodyFile(IndexPath(), Record(0)));
  EXPECT_FALSE(CopyCachedBody(destination, IndexPath(), Record(0)).bothOpened);
  EXPECT_FALSE(std::filesystem::exists(destination));
  EXPECT_FALSE(ReadStoredBody(cache_.Path(), Record(1)));
}

}  // namespace
}  // namespace kemx
