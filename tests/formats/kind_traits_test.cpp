#include "formats/kind_traits.h"

#include <gtest/gtest.h>

#include "support/tagged_builder.h"

namespace kemx {
namespace {

TEST(KindTraitsTest, EachKindFindsItsOwnTable) {
  const test::Bytes visited = test::HeaderBytes(kVisitedLinksHeader);
  const test::Bytes cookies = test::HeaderBytes(kCookieFileHeader);
  for (DocKind kind : kAllDocKinds) {
    const KindTraits& traits = TraitsOf(kind);
    EXPECT_EQ(traits.kind, kind) << DocKindTag(kind);
    EXPECT_EQ(traits.columns.fileOrderKey, 0x1000 * (static_cast<int>(kind) + 1)) << DocKindTag(kind);
    EXPECT_EQ(HasAcceptedHeader(visited, traits.acceptedHeaders), kind == DocKind::VL || kind == DocKind::Ca)
        << DocKindTag(kind);
    EXPECT_EQ(HasAcceptedHeader(cookies, traits.acceptedHeaders), kind == DocKind::Co) << DocKindTag(kind);
  }
  EXPECT_STREQ(TraitsOf(DocKind::Co).clipboardFormatName, "CF_KEMCOOKIE");
  EXPECT_STREQ(TraitsOf(DocKind::GH).clipboardFormatName, "CF_KMXVLCAGH");
}

}  // namespace
}  // namespace kemx
