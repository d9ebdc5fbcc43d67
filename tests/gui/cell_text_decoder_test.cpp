/*
 * Checks how the raw bytes of a cell become Unicode text. Decode goes by the code page that
 * belongs to the charset number, while DecodeCell first decides whether the cell is to be read as
 * UTF-8 and otherwise falls back to the code page. The choice depends on the display switch, on
 * the bytes of that one cell and on whether the formatter has already converted them.
 */
#include "cell_text_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace kemx {
namespace {

// One decoder is switched between charsets, so each SetCharset must replace the previous code page
// completely.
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
  // The bad byte costs one replacement character and does not swallow the "z" after it.
  EXPECT_EQ(decoder.Decode("\xA0z"), QString::fromUtf8("\xEF\xBF\xBDz"));
  // The explicit length keeps the zero byte in the input; a plain literal would end at "x".
  EXPECT_EQ(decoder.Decode(std::string_view("x\0y", 3)), QString::fromUtf8("x\0y", 3));
}

TEST(CellTextDecoderTest, CellsThatAreUtf8ShowAsUnicodeEachDecidedAlone) {
  const struct {
    const char* name;
    std::string bytes;
    const char* shown;  // UTF-8; nullptr: as the code page decodes it
  } cells[] = {
      {"japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x9A\xE3\x83\xBC\xE3\x82\xB8",
       "日本語のページ"},
      {"chinese", "\xE4\xB8\xAD\xE6\x96\x87\xE7\xBD\x91\xE9\xA1\xB5", "中文网页"},
      {"cyrillic", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Русский"},
      {"icelandic", "\xC3\x9E\xC3\xA6r \xC3\xB0\xC3\xB3\xC3\xA1", "Þær ðóá"},
      {"code page 932 title of an old file", "\x83\x5E\x83\x43\x83\x67\x83\x8B", nullptr},
      {"ascii", "http://example.com/", nullptr},
  };
  // Run under a Japanese and a Western charset, because recognizing UTF-8 must not depend on the
  // code page in use.
  for (const int charset : {128, 0}) {
    CellTextDecoder decoder(charset, true);
    CellTextDecoder off(charset, false);
    for (const auto& cell : cells) {
      const QString today = decoder.Decode(cell.bytes);
      EXPECT_EQ(decoder.DecodeCell(cell.bytes, false), cell.shown ? QString::fromUtf8(cell.shown) : today)
          << cell.name << " " << charset;
      // Switched off, and text that the formatter converted to the code page, show as today.
      EXPECT_EQ(off.DecodeCell(cell.bytes, false), today) << cell.name;
      EXPECT_EQ(decoder.DecodeCell(cell.bytes, true), today) << cell.name;
    }
  }
  // The loop compares this title just with Decode, so its real text is spelled out once here.
  EXPECT_EQ(CellTextDecoder(128, true).DecodeCell("\x83\x5E\x83\x43\x83\x67\x83\x8B", false),
            QString::fromUtf8("タイトル"));
  CellTextDecoder decoder(0, false);
  decoder.SetUnicodeDisplay(true);
  EXPECT_TRUE(decoder.ShowsAsUnicode("\xC3\xB0", false));
  // 0xE9 would begin a three-byte UTF-8 sequence, but the text ends there, so the cell is not
  // UTF-8 and is decoded as 1252.
  EXPECT_FALSE(decoder.ShowsAsUnicode("caf\xE9", false));  // a Western code page text
  EXPECT_EQ(decoder.DecodeCell("caf\xE9", false), QString::fromUtf8("café"));
}

}  // namespace
}  // namespace kemx
