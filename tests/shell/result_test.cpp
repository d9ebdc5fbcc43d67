#include "shell/result.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kemx
