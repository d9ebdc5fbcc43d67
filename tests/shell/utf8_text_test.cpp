#include "shell/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kemx {
namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  bool valid;
};

TEST(Utf8TextTest, ValidityOfTexts) {
  const Utf8Case cases[] = {
      {"empty", "", true},
      {"ascii", "http://example.com/", true},
      {"japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", true},     // 日本語
      {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", true},                   // 中文
      {"cyrillic", "\xD0\xA0\xD1\x83\xD1\x81", true},                  // Рус
      {"icelandic", "\xC3\x9E\xC3\xA6tta \xC3\xB0", true},             // Þætta ð
      {"four bytes", "\xF0\x9F\x98\x80", true},                        // U+1F600
      {"largest code point", "\xF4\x8F\xBF\xBF", true},                // U+10FFFF
      {"code page 932 title", "\x83\x5E\x83\x43\x83\x67\x83\x8B", false},  // タイトル
      {"code page 932 kanji", "\x93\xFA\x96\x7B", false},              // 日本
      {"latin-1", "caf\xE9", false},
      {"lone continuation", "a\x80", false},
      {"overlong two bytes", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead F5", "\xF5\x80\x80\x80", false},
      {"cut at the end", "ok\xE6\x97", false},
      {"bad second continuation", "\xE6\x97x", false},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.name;
}

TEST(Utf8TextTest, SequenceLengths) {
  const std::string text = "a\xC3\xB0\xE4\xB8\xAD\xF0\x9F\x98\x80\x80";
  EXPECT_EQ(Utf8SequenceLength(text, 0), 1u);
  EXPECT_EQ(Utf8SequenceLength(text, 1), 2u);
  EXPECT_EQ(Utf8SequenceLength(text, 3), 3u);
  EXPECT_EQ(Utf8SequenceLength(text, 6), 4u);
  EXPECT_EQ(Utf8SequenceLength(text, 10), 0u);  // a continuation byte starts nothing
  EXPECT_EQ(Utf8SequenceLength(text, 11), 0u);  // the end
}

}  // namespace
}  // namespace kemx
