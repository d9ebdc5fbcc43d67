#include "shell/result.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kemx {
namespace {

Result<int> Half(int value) {
  if (value % 2 != 0) return Error{ErrorCode::CannotOpen, {"ODD.DAT"}};
  return value / 2;
}

TEST(ResultTest, HoldsTheValueOrTheErrorWithItsMessage) {
  const Result<int> half = Half(8);
  ASSERT_TRUE(half.Ok());
  EXPECT_EQ(*half, 4);

  const Result<int> odd = Half(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.GetError().code, ErrorCode::CannotOpen);
  EXPECT_EQ(ErrorText(odd.GetError()), "ODD.DAT を開けません");
}

TEST(ErrorTextTest, LoadErrorsKeepTheirWording) {
  const std::pair<Error, std::string> cases[] = {
      {{ErrorCode::NoLines, {"/p/GLOBAL.DAT"}}, "/p/GLOBAL.DAT 内に行がありません。"},
      {{ErrorCode::NoCookies, {"COOKIES4.DAT"}}, "COOKIES4.DAT 内にクッキーはありません。"},
      {{ErrorCode::ReadError, {}}, "ファイルの読み込みエラー"},
      {{ErrorCode::ReadErrorAt, {"100%s", "0X1F"}}, "100%s ファイルの読み込みエラー @ 0X1F"},
      {{ErrorCode::NoCachedFiles, {"/p/cache4"}}, "/p/cache4 内にキャッシュされたファイルはありません。"},
      {{ErrorCode::Interrupted, {}}, ""},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(ErrorText(error), text);
}

}  // namespace
}  // namespace kemx
