/*
 * Checks decoding to UTF-8 by a named code page, with a replacement character for bytes that
 * cannot be decoded.
 */
#include "shell/code_page_decoder.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(CodePageDecoderTest, DecodesWithTheCodePageAndReplacesWhatItCannot) {
  EXPECT_EQ(CodePageDecoder("932").ToUtf8("\x93\xFA\x96\x7B ok"), "日本 ok");
  EXPECT_EQ(CodePageDecoder("932").ToUtf8("a\x82"), "a\xEF\xBF\xBD");  // a cut double-byte character
  // Bytes 0x80 to 0x9F tell code page 1252 from Latin-1, which has control characters there.
  EXPECT_EQ(CodePageDecoder("1252").ToUtf8("\x93quoted\x94 \x80"), "“quoted” €");
  EXPECT_EQ(CodePageDecoder("no such").ToUtf8("\xE9"), "é");  // unknown: Latin-1
}

}  // namespace
}  // namespace kemx
