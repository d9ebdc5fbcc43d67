#include "formats/code_page_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/built_in_code_page_tables.h"
#include "support/codepages_table_builder.h"

namespace kemx {
namespace {

using namespace std::string_literals;

CodePageConverter BuiltIn(uint16_t codePage) { return CodePageConverter(*CodePageTable::Parse(*BuiltInCodePageTable(codePage))); }

std::string Converted(const CodePageConverter& converter, std::string text) {
  converter.ConvertUtf8(text);
  return text;
}

TEST(CodePageConverterTest, ConvertsUtf8ToWesternCodePage) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  // Hex escapes are split ("\x94" "b") where a letter follows.
  const Case cases[] = {
      {"ascii stays", "Hello, world 123", "Hello, world 123"},
      {"em dash", "a\xE2\x80\x94" "b", "a\x97" "b"},
      {"latin-1 letters", "caf\xC3\xA9 na\xC3\xAFve", "caf\xE9 na\xEFve"},
      {"best fit", "\xC7\x8D\xE2\x80\x80", "A "},
      {"no character in the code page", "x\xE4\xB8\x80y", "x?y"},
      {"U+FFFF", "\xEF\xBF\xBF", "?"},
      {"C1 control", "\xC2\x85x", "?x"},
      {"C2 below A0 but continuation", "\xC2\x9F", "?"},
      {"overlong three-byte", "\xE0\x80\x80z", "?z"},
      {"four-byte sequence", "a\xF0\x9F\x98\x80" "b", "a?b"},
      {"five- and six-byte sequences", "\xF8\x88\x80\x80\x80" "1\xFC\x84\x80\x80\x80\x80" "2", "?1?2"},
      {"bad continuation takes the announced bytes", "\xC3\x41" "BC", "?BC"},
      {"cut at the end", "ab\xE3\x81", "ab?"},
      {"four-byte cut at the end", "\xF0\x9F\x98", "?"},
      {"lead C0 or C1 stops", "\xE2\x80\x94\xC0\xAF\xE2\x80\x94", "\x97\xC0\xAF\xE2\x80\x94"},
      {"Shift-JIS stays", "abc\x82\xA0\x82\xA2\xE2\x80\x94", "abc\x82\xA0\x82\xA2\xE2\x80\x94"},
      {"lone continuation stays", "\x80\xC3\xA9", "\x80\xC3\xA9"},
      {"empty", "", ""},
      {"zero byte ends the text, the rest is kept", "\xE2\x80\x94\0\xE2\x80\x94"s, "\x97\0\xE2\x80\x94"s},
      {"sequence cut by a zero byte", "a\xE3\x81\0z"s, "a?\0z"s},
  };
  const CodePageConverter converter = BuiltIn(1252);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Converted(converter, c.input), c.expected);
  }
}

TEST(CodePageConverterTest, ThaiTableMapsDashesAndThai) {
  const CodePageConverter converter = BuiltIn(874);
  EXPECT_EQ(Converted(converter, "\xE2\x80\x94"), "\x97");
  EXPECT_EQ(Converted(converter, "\xE0\xB8\x81\xE0\xB9\x9B \xE2\x82\xAC"), "\xA1\xFB \x80");
}

TEST(CodePageConverterTest, TwoByteTableWritesHighByteFirstWhenNotZero) {
  std::optional<CodePageTable> table = CodePageTable::Parse(
      test::BuildCodePageTable(932, {{0xE9, {0x8540}}, {0x3042, {0x82A0, 0x0041, 0x0000}}}, test::TableWidth::TwoBytes));
  ASSERT_TRUE(table);
  const CodePageConverter converter(std::move(*table));
  // U+00E9 (2 bytes) becomes a pair; U+3043 needs one byte; a zero output shows as "?".
  EXPECT_EQ(Converted(converter, "\xC3\xA9|\xE3\x81\x82|\xE3\x81\x83|\xE3\x81\x84"), "\x85\x40|\x82\xA0|A|?");
}

}  // namespace
}  // namespace kemx
