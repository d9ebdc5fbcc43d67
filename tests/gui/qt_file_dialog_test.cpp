#include "qt_file_dialog.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(QtFileDialogTest, NameFiltersKeepTheDescriptionAndMatchEveryFileForStarDotStar) {
  EXPECT_EQ(NameFilter({"インデックスファイル (*.URL)", "*.url"}), QStringLiteral("インデックスファイル (*.URL) (*.url)"));
  // On this platform "*.*" would miss names without a dot, which the Windows pattern includes.
  EXPECT_EQ(NameFilter({"全てのファイル (*.*)", "*.*"}), QStringLiteral("全てのファイル (*.*) (*)"));
}

// An export's filters each name one form: picking one makes its extension the default.
TEST(QtFileDialogTest, TheExtensionOfAFilterOfOnePattern) {
  EXPECT_EQ(FilterExtension({"TSV (*.tsv)", "*.tsv"}), QStringLiteral("tsv"));
  EXPECT_EQ(FilterExtension({"JSON Lines (*.jsonl)", "*.jsonl"}), QStringLiteral("jsonl"));
  EXPECT_EQ(FilterExtension({"全てのファイル (*.*)", "*.*"}), QString());
  EXPECT_EQ(FilterExtension({"画像イメージファイル", "*.gif;*.jpg"}), QString());
  EXPECT_EQ(FilterExtension({"x", "name.txt"}), QString());
}

}  // namespace
}  // namespace kemx
