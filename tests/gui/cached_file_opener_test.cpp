#include "cached_file_opener.h"

#include <gtest/gtest.h>

#include <memory>

#include "formats/format_context.h"
#include "document/load_document.h"
#include "formats/row_formatters.h"
#include "document/record_index_builder.h"
#include "shell/file_helpers.h"
#include "support/cache_builder.h"
#include "support/recording_sink.h"

namespace kemx {
namespace {

class CachedFileOpenerTest : public ::testing::Test {
 protected:
  CachedFileOpenerTest() {
    cache.Write("opr00001.htm", test::kHtmlContent);
    cache.Write("opr00002.exe", test::kZipContent);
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
    document.image = std::move(loaded->document.image);
    document.index = *BuildRecordIndex(DocKind::Ca, document.Image(), document.size, document.recordCount, *formatter);
  }

  // The row whose cached file has the name `name`.
  uint32_t RowOf(const std::string& name) const {
    for (uint32_t row = 0; row < document.recordCount; ++row)
      if (formatter->ColumnText(document.Image(), document.index[row] & OffsetMask, 1) == name) return row;
    ADD_FAILURE() << name;
    return 0;
  }

  void DoubleClick(uint32_t row, bool programFound) {
    OpenCachedFile(document, *formatter, row, cache.IndexPath(),
                   [&](const std::filesystem::path& file) {
                     handed.push_back(file);
                     return programFound;
                   },
                   sink);
  }

  test::CacheFolder cache;
  FormatContext context;
  std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(DocKind::Ca, context);
  ListDocument document;
  std::vector<std::filesystem::path> handed;
  test::RecordingSink sink;
};

TEST_F(CachedFileOpenerTest, AFileThatNoProgramTakesIsReportedByItsPath) {
  ASSERT_EQ(document.recordCount, 2u);
  const std::filesystem::path page = cache.Path() / "opr00001.htm";
  DoubleClick(RowOf("opr00001.htm"), true);
  EXPECT_EQ(handed, std::vector<std::filesystem::path>{page});
  EXPECT_TRUE(sink.texts.empty());

  DoubleClick(RowOf("opr00001.htm"), false);
  EXPECT_EQ(sink.texts, std::vector<std::string>{PathText(page) + " を開くプログラムがありません。"});
}

TEST_F(CachedFileOpenerTest, AProgramOrAMissingRowIsNeverHandedOnNorReported) {
  DoubleClick(RowOf("opr00002.exe"), false);
  DoubleClick(document.recordCount, false);
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(sink.texts.empty());
}

}  // namespace
}  // namespace kemx
