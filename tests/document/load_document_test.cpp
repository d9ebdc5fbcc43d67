#include "document/load_document.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

TEST(DocKindFromFileNameTest, NamesIgnoringCase) {
  const std::pair<const char*, std::optional<DocKind>> cases[] = {
      {"DCACHE4.URL", DocKind::Ca}, {"dcache4.url", DocKind::Ca}, {"backup.Url", DocKind::Ca},
      {"COOKIES4.DAT", DocKind::Co}, {"cookies.txt", DocKind::Co}, {"NETSCAPE.TXT", DocKind::Co},
      {"GLOBAL.DAT", DocKind::GH},   {"Global.dat", DocKind::GH},  {"VLINK4.DAT", DocKind::VL},
      {"vlink4.DAT", DocKind::VL},   {"OTHER.DAT", std::nullopt},  {"GLOBAL.DAT.bak", std::nullopt},
      {"url", std::nullopt},         {"", std::nullopt},           {"global_history.dat", DocKind::GH},
      {"Global_History.DAT", DocKind::GH}, {"global_history.dat.bak", std::nullopt}, {"history.dat", std::nullopt},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(DocKindFromFileName(name), kind) << name;
}

TEST(LoadDocumentTest, VisitedLinksAndHistoryGoToTheirLoader) {
  const test::TempDir dir;
  const auto path = dir.Write("FILE", test::VisitedLinksFile(test::VisitedLink("http://x/", 1)));
  NoProgress progress;
  const LoadResult visited = LoadDocument(DocKind::VL, path, "FILE", Settings{}, progress);
  ASSERT_TRUE(visited.Ok());
  EXPECT_EQ(visited->document.kind, DocKind::VL);
  EXPECT_EQ(visited->document.count, 1u);
  // The same bytes hold no line of a global history: the header starts with a zero byte.
  const LoadResult history = LoadDocument(DocKind::GH, path, "FILE", Settings{}, progress);
  EXPECT_FALSE(history.Ok());
  EXPECT_EQ(LoadMessages(history), Messages{PathText(path) + " 内に行がありません。"});
}

}  // namespace
}  // namespace kemx
