#include "qt_file_dialog.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(QtFileDialogTest, NameFiltersKeepTheDescriptionAndMatchEveryFileForStarDotStar) {
  EXPECT_EQ(NameFilter({"インデックスファイル (*.URL)", "*.url"}), QStringLiteral("インデックスファイル (*.URL) (*.url)"));
  // On this platform "*.*" would miss names without a dot, which the Windows pattern includes.
  EXPECT_EQ(NameFilter({"全てのファイル (*.*)", "*.*"}), QStringLiteral("全てのファイル (*.*) (*)"));
}

}  // namespace
}  // namespace kemx
