/*
 * Opens rows of a cache list as a double-click would and checks what reaches the launching
 * callback and what reaches the user as a message. A small cache folder is written to disk, loaded
 * and indexed with the program's own functions, and then handed to OpenCachedFile. The callback
 * notes each path in `handed` and answers whether a program was found, while `sink` collects
 * messages, so a test can tell an opened file from a refused one.
 */
#include "cached_file_opener.h"

#include <gtest/gtest.h>

#include <memory>

#include "formats/format_context.h"
#include "document/load_document.h"
#include "formats/row_formatters.h"
#include "document/record_index_builder.h"
#include "shell/file_helpers.h"
#include "edit/open_copy.h"
#include "support/cache_builder.h"
#include "support/cache_later_builder.h"
#include "support/temp_dir.h"
#include "support/recording_sink.h"

namespace kemx {
namespace {

// The constructor body can use `formatter` because the default member initializers have run by
// then.
class CachedFileOpenerTest : public ::testing::Test {
 protected:
  CachedFileOpenerTest() {
    cache.Write("opr00001.htm", test::kHtmlContent);
    cache.Write("opr00002.exe", test::kZipContent);
    // The index refers to the two files just written. The second holds zip data under an .exe name
    // and a binary type, which makes it the row to refuse.
    cache.Write("DCACHE4.URL", test::CacheIndexBuilder()
                                   .Entry({"http://h/page.html", "opr00001.htm", "text/html", 11, 12})
                                   .Entry({"http://h/setup.exe", "opr00002.exe", "application/octet-stream", 21, 22})
                                   .Build());
    NoProgress progress;
    LoadResult loaded = LoadDocument(DocKind::Ca, cache.IndexPath(), "DCACHE4.URL", Settings(), progress);
    EXPECT_TRUE(loaded.Ok());
    document.kind = DocKind::Ca;
    document.recordCount = loaded->document.count;
    document.size = loaded->document.size;
    // The image moves into the document before the index is built, since the index is computed
    // from document.Image() and the loaded result no longer holds the bytes afterwards.
    document.image = std::move(loaded->document.image);
    document.index = *BuildRecordIndex(DocKind::Ca, document.Image(), document.size, document.recordCount, *formatter);
  }

  // The row whose cached file has the name `name`.
  uint32_t RowOf(const std::string& name) const {
    // Searching by name keeps the tests independent of the row order. An index entry can carry
    // more than the offset, so it is masked before use. An unknown name records a failure and
    // returns row 0, and the test goes on.
    for (uint32_t row = 0; row < document.recordCount; ++row)
      if (formatter->ColumnText(document.Image(), document.index[row] & OffsetMask, 1) == name) return row;
    ADD_FAILURE() << name;
    return 0;
  }

  // `programFound` is the callback's answer: false plays a system that has no program for the
  // file.
  void DoubleClick(uint32_t row, bool programFound) {
    OpenCachedFile(document, *formatter, row, cache.IndexPath(),
                   [&](const std::filesystem::path& file) {
                     handed.push_back(file);
                     return programFound;
                   },
                   sink);
  }

  test::CacheFolder cache;
  // Declared before the formatter, whose initializer uses it.
  FormatContext context;
  std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(DocKind::Ca, context);
  ListDocument document;
  std::vector<std::filesystem::path> handed;
  test::RecordingSink sink;
};

TEST_F(CachedFileOpenerTest, APageIsHandedOnAsAPrivateCopyNamedByItsType) {
  ASSERT_EQ(document.recordCount, 2u);
  DoubleClick(RowOf("opr00001.htm"), true);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].filename(), "opr00001.htm");
  // The path handed on lies outside the cache, in a folder that its owner alone can enter, so the
  // launched program works on a copy and not on the browser's file.
  EXPECT_NE(handed[0].parent_path(), cache.Path());
  EXPECT_EQ(std::filesystem::status(handed[0].parent_path()).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(test::ReadFileText(handed[0]), test::kHtmlContent);
  EXPECT_TRUE(sink.texts.empty());

  // The copy is made and offered before it is known that no program exists. That is why there is a
  // second path, and why the message names that copy.
  DoubleClick(RowOf("opr00001.htm"), false);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(sink.texts, std::vector<std::string>{PathText(handed[1]) + " を開くプログラムがありません。"});
}

TEST_F(CachedFileOpenerTest, AnythingNotConfirmedAsAShownTypeIsRefusedWithAMessage) {
  // The callback would answer true, so an empty `handed` shows that the refusal comes before any
  // launch.
  DoubleClick(RowOf("opr00002.exe"), true);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(sink.texts, std::vector<std::string>{FormatMessage(kNotViewable, "opr00002.exe")});
  sink.texts.clear();
  // recordCount is one past the last row. Such a row is ignored silently, with neither a launch
  // nor a message.
  DoubleClick(document.recordCount, true);
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(sink.texts.empty());
}

// All three entries claim text/html, yet the script in slot 1 is refused: the content decides, not
// the declared type. Slot 2 of the same container is a real page, and the third entry keeps its
// gzip body in the index itself.
TEST(CachedFileOpenerLaterCache, SlotsAndBodiesInTheIndexOpenInflatedAndScriptsNever) {
  test::CacheFolder cache;
  const std::string page(test::kHtmlContent);
  cache.Write("g_0000/opr00001.tmp", test::ContainerFile({{1, "#!/bin/sh\necho hi\n"}, {2, page}}));
  cache.Write("dcache4.url", test::LaterIndex({
                                 {"http://h/run.sh", "g_0000/opr00001.tmp", 1, {}, "text/html", {}, 0, 0, 0},
                                 {"http://h/page", "g_0000/opr00001.tmp", 2, {}, "text/html", {}, 0, 0, 0},
                                 {"http://h/gz", {}, {}, test::Gzip(page), "text/html", "gzip", 0, 0, 0},
                             }));
  NoProgress progress;
  LoadResult loaded = LoadDocument(DocKind::Ca, cache.Path() / "dcache4.url", "dcache4.url", Settings(), progress);
  ASSERT_TRUE(loaded.Ok());
  ListDocument document;
  document.kind = DocKind::Ca;
  document.recordCount = loaded->document.count;
  document.size = loaded->document.size;
  document.image = std::move(loaded->document.image);
  const FormatContext context;
  const std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(DocKind::Ca, context);
  document.index = *BuildRecordIndex(DocKind::Ca, document.Image(), document.size, document.recordCount, *formatter);
  std::vector<std::filesystem::path> handed;
  test::RecordingSink sink;
  for (uint32_t row = 0; row < 3; ++row)
    OpenCachedFile(document, *formatter, row, cache.Path() / "dcache4.url",
                   [&](const std::filesystem::path& file) {
                     handed.push_back(file);
                     return true;
                   },
                   sink);
  // The message tells the slots of one container apart by the "#1" after the file name.
  EXPECT_EQ(sink.texts, std::vector<std::string>{FormatMessage(kNotViewable, "g_0000/opr00001.tmp#1")});
  ASSERT_EQ(handed.size(), 2u);
  // The container's .tmp ending is replaced by one that fits the content. A body stored in the
  // index has no file name to borrow and gets a fixed one.
  EXPECT_EQ(handed[0].filename(), "opr00001.htm");
  EXPECT_EQ(handed[1].filename(), "cached_file.htm");
  // The gzip body has to arrive inflated, equal to the page that came from the slot.
  for (const std::filesystem::path& file : handed) EXPECT_EQ(test::ReadFileText(file), page);
}

}  // namespace
}  // namespace kemx
