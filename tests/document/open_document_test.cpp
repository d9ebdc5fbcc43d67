#include "document/open_document.h"

#include <gtest/gtest.h>

#include "support/cache_builder.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::HistoryRecord;

class OpenDocumentTest : public ::testing::Test {
 protected:
  OpenOutcome Open(DocKind kind, const std::filesystem::path& path) {
    NoProgress progress;
    return OpenDocument(kind, path, "FILE", "PLACE", Settings{}, context, progress);
  }

  test::TempDir dir;
  FormatContext context = test::UtcFormatContext();
};

TEST_F(OpenDocumentTest, AHistoryIsIndexedAndItsOrderFound) {
  struct Case {
    const char* name;
    std::string file;
    int order;
  };
  const Case cases[] = {
      {"rising", HistoryRecord("a", "http://a/", "1") + HistoryRecord("b", "http://b/", "2"), 1},
      {"falling", HistoryRecord("a", "http://a/", "2") + HistoryRecord("b", "http://b/", "1"), -1},
      // Without times a history still opens, newest first.
      {"without times", HistoryRecord("a", "http://a/", "") + HistoryRecord("b", "http://b/", ""), -1},
  };
  for (const Case& c : cases) {
    const OpenOutcome outcome = Open(DocKind::GH, dir.Write("GLOBAL.DAT", c.file));
    ASSERT_TRUE(outcome.opened) << c.name;
    EXPECT_TRUE(outcome.messages.empty()) << c.name;
    const OpenedDocument& opened = *outcome.opened;
    EXPECT_EQ(opened.historyOrder, c.order) << c.name;
    EXPECT_EQ(opened.document.kind, DocKind::GH) << c.name;
    EXPECT_EQ(opened.document.recordCount, 2u) << c.name;
    EXPECT_EQ(opened.document.index.size(), 3u) << c.name;  // and the end entry
    EXPECT_EQ(opened.formatter->Kind(), DocKind::GH) << c.name;
    EXPECT_EQ(opened.formatter->ColumnText(opened.document.Image(), opened.document.index[1], 2), "b") << c.name;
    EXPECT_FALSE(opened.readInPart) << c.name;
  }
}

TEST_F(OpenDocumentTest, FailuresGiveNothingAndTheirMessages) {
  const auto notHistory = dir.Write("VLINK4.DAT", test::VisitedLinksFile(test::VisitedLink("http://x/", 1)));
  const OpenOutcome refused = Open(DocKind::GH, notHistory);
  EXPECT_FALSE(refused.opened);
  EXPECT_EQ(refused.messages, Messages{PathText(notHistory) + " 内に行がありません。"});

  const OpenOutcome missing = Open(DocKind::VL, dir.Path() / "ABSENT.DAT");
  EXPECT_FALSE(missing.opened);
  EXPECT_EQ(missing.messages, Messages{"FILE を開けません"});

  // A cache folder without cached files is named by the place the caller gives.
  const test::CacheFolder cache;
  const OpenOutcome empty = Open(DocKind::Ca, cache.IndexPath());
  EXPECT_FALSE(empty.opened);
  EXPECT_EQ(empty.messages, Messages{"PLACE 内にキャッシュされたファイルはありません。"});
}

}  // namespace
}  // namespace kemx
