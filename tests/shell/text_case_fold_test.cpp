#include "shell/text_case_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace kemx {
namespace {

TEST(AppendCaseFolded, FoldsLettersButNotTheSecondByteOfADoubleByteCharacter) {
  struct Case {
    const char* name;
    std::string text, folded;
  } cases[] = {
      {"ASCII", "Yahoo! ASAHI @[`{", "yahoo! asahi @[`{"},
      {"code page 932: ア then A", "\x83\x41" "A", "\x83\x41" "a"},
      {"code page 932: a lead byte at the end", "AB\x83", "ab\x83"},
      {"code page 932: half-width kana are single bytes", "\xB1" "A", "\xB1" "a"},
      {"UTF-8: あ ends in a byte a lead byte would be", "\xE3\x81\x82" "A", "\xE3\x81\x82" "a"},
      {"zero bytes stay", std::string("A\0B", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    std::string out = "Kept";
    AppendCaseFolded(out, c.text);
    EXPECT_EQ(out, "Kept" + c.folded) << c.name;
  }
}

}  // namespace
}  // namespace kemx
