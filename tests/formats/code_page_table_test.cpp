#include "formats/code_page_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/built_in_code_page_tables.h"
#include "support/codepages_table_builder.h"

namespace kemx {
namespace {

using test::BuildCodePageTable;
using test::SetWord;
using test::TableWidth;

// Two ranges: U+00E0..U+00E2 and U+2014; entries end (and output begins) at 22.
std::vector<uint8_t> TwoRangeTable() { return BuildCodePageTable(1252, {{0xE0, {0xE0, 0xE1, 0xE2}}, {0x2014, {0x97}}}); }

constexpr size_t kEntry0 = 4;
constexpr size_t kEntry1 = 10;

TEST(CodePageTableTest, RefusesMalformedTables) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"empty", [](auto& t) { t.clear(); }},
      {"shorter than the header", [](auto& t) { t.resize(3); }},
      {"header without an end mark", [](auto& t) { t.resize(9); }},
      {"first offset not 10 + 6R", [](auto& t) { SetWord(t, kEntry0 + 4, 24); }},
      {"first offset inside the header", [](auto& t) { SetWord(t, kEntry0 + 4, 4); }},
      {"first offset past the end", [](auto& t) { SetWord(t, kEntry0 + 4, static_cast<uint16_t>(t.size() + 6 - (t.size() - 4) % 6)); }},
      {"output bytes cut by the end", [](auto& t) { t.resize(t.size() - 3); }},
      {"offset past the end", [](auto& t) { SetWord(t, kEntry1 + 4, 0xFFF0); }},
      {"offset into the entry list", [](auto& t) { SetWord(t, kEntry1 + 4, 8); }},
      {"range ends before it starts", [](auto& t) { SetWord(t, kEntry1 + 2, 0x2000); }},
      {"ranges not ascending", [](auto& t) { SetWord(t, kEntry1, 0xA0), SetWord(t, kEntry1 + 2, 0xA0); }},
      {"ranges overlapping", [](auto& t) { SetWord(t, kEntry1, 0xE2); }},
      {"two-byte flag over one-byte output", [](auto& t) { t[2] = 1; }},
  };
  ASSERT_TRUE(CodePageTable::Parse(TwoRangeTable()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> table = TwoRangeTable();
    c.damage(table);
    EXPECT_FALSE(CodePageTable::Parse(table));
  }
}

TEST(CodePageTableTest, ReadsHeaderAndCountsRangesWithoutTheEndMark) {
  const std::optional<CodePageTable> table = CodePageTable::Parse(TwoRangeTable());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->CodePage(), 1252);
  EXPECT_FALSE(table->TwoBytes());
  EXPECT_EQ(table->RangeCount(), 2u);

  const std::optional<CodePageTable> none = CodePageTable::Parse(BuildCodePageTable(99, {}));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->RangeCount(), 0u);
  EXPECT_EQ(none->Lookup(0xA0), '?');
}

TEST(CodePageTableTest, BisectionFindsEveryRangeAndNothingBetween) {
  // Single-point ranges at every third code point, so each neighbour is a gap.
  std::vector<test::TableRange> ranges;
  for (uint16_t i = 0; i < 101; ++i) ranges.push_back({static_cast<uint16_t>(0x100 + 3 * i), {static_cast<uint16_t>(i + 1)}});
  const std::optional<CodePageTable> table = CodePageTable::Parse(BuildCodePageTable(1, ranges));
  ASSERT_TRUE(table);
  for (uint16_t cp = 0xF0; cp < 0x100 + 3 * 101 + 5; ++cp) {
    const bool mapped = cp >= 0x100 && (cp - 0x100) % 3 == 0 && cp < 0x100 + 3 * 101;
    EXPECT_EQ(table->Lookup(cp), mapped ? (cp - 0x100) / 3 + 1 : '?') << std::hex << cp;
  }
  EXPECT_EQ(table->Lookup(0xFFFF), '?');
}

TEST(CodePageTableTest, TwoByteTableGivesPairs) {
  const std::optional<CodePageTable> table =
      CodePageTable::Parse(BuildCodePageTable(932, {{0x3042, {0x82A0, 0x82A1}}}, TableWidth::TwoBytes));
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->TwoBytes());
  EXPECT_EQ(table->Lookup(0x3042), 0x82A0);
  EXPECT_EQ(table->Lookup(0x3043), 0x82A1);
  EXPECT_EQ(table->Lookup(0x3044), '?');
}

TEST(BuiltInCodePageTablesTest, EveryBuiltInTableIsWellFormedOneByte) {
  for (uint16_t codePage : kBuiltInCodePages) {
    SCOPED_TRACE(codePage);
    const std::optional<std::span<const uint8_t>> bytes = BuiltInCodePageTable(codePage);
    ASSERT_TRUE(bytes);
    const std::optional<CodePageTable> table = CodePageTable::Parse(*bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->CodePage(), codePage);
    EXPECT_FALSE(table->TwoBytes());
    EXPECT_GT(table->RangeCount(), 0u);
    EXPECT_EQ(table->Ranges().front().first, 0xA0);  // below that no sequence reaches the table
  }
  EXPECT_FALSE(BuiltInCodePageTable(932));
}

std::string Outputs(const CodePageTable& table, uint16_t first, uint16_t last) {
  std::string out;
  for (uint32_t cp = first; cp <= last; ++cp) out += static_cast<char>(table.Lookup(static_cast<uint16_t>(cp)));
  return out;
}

std::string ByteRun(uint8_t first, uint8_t last) {
  std::string out;
  for (uint32_t b = first; b <= last; ++b) out += static_cast<char>(b);
  return out;
}

TEST(BuiltInCodePageTablesTest, ThaiTableHasTheTellingRows) {
  const std::optional<CodePageTable> table = CodePageTable::Parse(*BuiltInCodePageTable(874));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Lookup(0x00A0), 0xA0);
  EXPECT_EQ(Outputs(*table, 0x0E01, 0x0E5B), ByteRun(0xA1, 0xDA) + "????" + ByteRun(0xDF, 0xFB));
  EXPECT_EQ(Outputs(*table, 0x2013, 0x2019), "\x96\x97???\x91\x92");
  EXPECT_EQ(table->Lookup(0x2026), 0x85);
  EXPECT_EQ(table->Lookup(0x20AC), 0x80);
  // Rows that lead to bytes the code page leaves undefined are left out.
  EXPECT_EQ(table->Lookup(0xF8C1), '?');
  EXPECT_EQ(table->Lookup(0x2584), '?');
}

TEST(BuiltInCodePageTablesTest, WesternTableHasTheTellingRows) {
  const std::optional<CodePageTable> table = CodePageTable::Parse(*BuiltInCodePageTable(1252));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Ranges().front().first, 0x00A0);
  EXPECT_EQ(table->Ranges().front().last, 0x0180);
  EXPECT_EQ(Outputs(*table, 0x00A0, 0x00FF), ByteRun(0xA0, 0xFF));
  EXPECT_EQ(table->Lookup(0x2014), 0x97);
  EXPECT_EQ(Outputs(*table, 0x01CD, 0x01F0), "AaIiOoUuUuUuUuUu?Aa????GgGgKkOoOo??j");
  EXPECT_EQ(Outputs(*table, 0x2000, 0x2006), "       ");
  EXPECT_EQ(table->Lookup(0x20AC), 0x80);
  EXPECT_EQ(table->Lookup(0x4E00), '?');
}

}  // namespace
}  // namespace kemx
