#include "cell_text_decoder.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(CellTextDecoderTest, DecodesWithTheDisplayCodePage) {
  CellTextDecoder decoder(128);
  EXPECT_EQ(decoder.Decode("\x96\x4B\x96\xE2\x93\xFA"), QString::fromUtf8("訪問日"));
  EXPECT_EQ(decoder.Decode("abc"), QStringLiteral("abc"));
  decoder.SetCharset(0);
  EXPECT_EQ(decoder.CodePage(), "1252");
  EXPECT_EQ(decoder.Decode("\x80\xE9"), QString::fromUtf8("€é"));
  decoder.SetCharset(2);  // not in the table: 1252
  EXPECT_EQ(decoder.CodePage(), "1252");
  decoder.SetCharset(204);
  EXPECT_EQ(decoder.Decode("\xC0"), QString::fromUtf8("А"));
}

TEST(CellTextDecoderTest, BytesOutsideTheCodePageBecomeReplacementCharacters) {
  CellTextDecoder decoder(128);
  // A lead byte cut off at the end, and a byte that CP932 leaves unassigned.
  EXPECT_EQ(decoder.Decode("a\x96"), QString::fromUtf8("a\xEF\xBF\xBD"));
  EXPECT_EQ(decoder.Decode("\xA0z"), QString::fromUtf8("\xEF\xBF\xBDz"));
  EXPECT_EQ(decoder.Decode(std::string_view("x\0y", 3)), QString::fromUtf8("x\0y", 3));
}

}  // namespace
}  // namespace kemx
