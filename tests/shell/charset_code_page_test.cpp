/*
 * Checks the table that turns a character set number into a code page name, and its answer for
 * numbers not listed.
 */
#include "shell/charset_code_page.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(CharsetCodePage, EveryEntryOfTheTable) {
  const struct {
    int charset;
    std::string_view codePage;
  } cases[] = {
      {0, "1252"},   {128, "932"},  {129, "949"},  {130, "1361"}, {134, "936"},
      {136, "950"},  {161, "1253"}, {162, "1254"}, {163, "1258"}, {177, "1255"},
      {178, "1256"}, {186, "1257"}, {204, "1251"}, {222, "874"},  {238, "1250"},
  };
  for (const auto& c : cases) EXPECT_EQ(CharsetCodePage(c.charset), c.codePage) << "charset " << c.charset;
}

TEST(CharsetCodePage, UnknownCharsetsGiveTheFirstEntry) {
  // These lie in the gap between 0 and 128, below zero, and above the last entry, 238; the answer
  // is the one for charset 0.
  for (int charset : {1, 2, 127, 255, -1, 256}) EXPECT_EQ(CharsetCodePage(charset), "1252") << charset;
}

}  // namespace
}  // namespace kemx
