#include "formats/code_page_list.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/built_in_code_page_tables.h"
#include "shell/messages.h"
#include "support/codepages_table_builder.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

using test::BuildCodePageTable;
using test::TempDir;

const std::vector<uint16_t> kBuiltIns(kBuiltInCodePages.begin(), kBuiltInCodePages.end());

TEST(CodePageFromFileNameTest, ReadsTheLeadingNumber) {
  struct Case {
    const char* name;
    std::optional<uint16_t> expected;
  };
  const Case cases[] = {
      {"1252.bin", 1252},   {"  874.bin", 874},  {"\t1250.old.bin", 1250}, {"65535.bin", 65535},
      {"0932.bin", std::nullopt},  {"932x.bin", std::nullopt}, {"x932.bin", std::nullopt},
      {".bin", std::nullopt},      {"932", std::nullopt},      {"65536.bin", std::nullopt},
      {"99999999999999999999.bin", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CodePageFromFileName(c.name), c.expected);
  }
}

TEST(BuildCodePageListTest, BuiltInsAloneWhenNoTableFiles) {
  TempDir folder;
  folder.Write("readme.txt", "x");
  folder.Write("932.txt", "x");
  EXPECT_EQ(BuildCodePageList(folder.Path()), kBuiltIns);
  EXPECT_EQ(BuildCodePageList(folder.Path() / "missing"), kBuiltIns);
}

TEST(BuildCodePageListTest, AddsTableFilesSortedWithoutDuplicates) {
  TempDir folder;
  for (const char* name : {"932.bin", "65001.BIN", "1252.bin", "1252.old.bin", "0936.bin", "437.bin", "x949.bin"}) {
    folder.Write(name, "x");
  }
  std::filesystem::create_directory(folder.Path() / "950.bin");
  EXPECT_EQ(BuildCodePageList(folder.Path()),
            (std::vector<uint16_t>{437, 874, 932, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 65001}));
}

TEST(BuildCodePageListTest, StopsAt255Numbers) {
  TempDir folder;
  for (int number = 2000; number < 2300; ++number) folder.Write(std::to_string(number) + ".bin", "x");
  const std::vector<uint16_t> list = BuildCodePageList(folder.Path());
  ASSERT_EQ(list.size(), 255u);
  EXPECT_EQ(list.front(), 874);
  EXPECT_EQ(list.back(), 2244);  // the first 245 files in name order
}

// A table that sends U+2014 to "X", to tell a file's table from the built-in one.
std::vector<uint8_t> DashTable(uint16_t codePage) { return BuildCodePageTable(codePage, {{0x2014, {'X'}}}); }

std::string ConvertedDash(const CodePageLoadResult& result) {
  std::string text = "\xE2\x80\x94";
  result.converter->ConvertUtf8(text);
  return text;
}

TEST(LoadCodePageTableTest, BuiltInTableWhenNoFile) {
  TempDir folder;
  const CodePageLoadResult result = LoadCodePageTable("1252", folder.Path());
  ASSERT_TRUE(result.converter);
  EXPECT_EQ(result.converter->Table().CodePage(), 1252);
  EXPECT_EQ(ConvertedDash(result), "\x97");
  EXPECT_TRUE(result.messages.empty());
}

TEST(LoadCodePageTableTest, FileBesideTheProgramReplacesTheBuiltInTable) {
  TempDir folder;
  folder.Write("1252.bin", DashTable(1252));
  const CodePageLoadResult result = LoadCodePageTable("1252", folder.Path());
  ASSERT_TRUE(result.converter);
  EXPECT_EQ(ConvertedDash(result), "X");
  EXPECT_TRUE(result.messages.empty());
}

TEST(LoadCodePageTableTest, FileNameMatchesWithoutRegardToCase) {
  TempDir folder;
  folder.Write("932.BIN", DashTable(932));
  const CodePageLoadResult result = LoadCodePageTable("932", folder.Path());
  ASSERT_TRUE(result.converter);
  EXPECT_EQ(ConvertedDash(result), "X");
}

TEST(LoadCodePageTableTest, NoTableForCodePagesWithoutOne) {
  TempDir folder;
  folder.Write("0932.bin", DashTable(932));
  folder.Write("1252.bin", DashTable(1252));
  for (const char* codePage : {"932", "0932x", "01252", " 1252", "", "65536"}) {
    SCOPED_TRACE(codePage);
    const CodePageLoadResult result = LoadCodePageTable(codePage, folder.Path());
    EXPECT_FALSE(result.converter);
    EXPECT_TRUE(result.messages.empty());
  }
}

TEST(LoadCodePageTableTest, RefusedTableFileGivesNoTableAndSaysSo) {
  TempDir folder;
  std::vector<uint8_t> unsorted = BuildCodePageTable(1252, {{0x2014, {'X'}}, {0x00E9, {'e'}}});
  for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0xE4, 0x04, 0, 0}, unsorted}) {
    folder.Write("1252.bin", bytes);
    const CodePageLoadResult result = LoadCodePageTable("1252", folder.Path());
    EXPECT_FALSE(result.converter);
    EXPECT_EQ(result.messages, Messages{FormatMessage(text::kBadCodePageTable, "1252.bin")});
  }
}

TEST(LoadCodePageTableTest, CodePageValueNeverReachesOutsideTheProgramFolder) {
  TempDir root;
  root.Write("evil.bin", DashTable(1252));
  std::filesystem::create_directory(root.Path() / "program");
  for (const std::string& codePage : {std::string("../evil"), (root.Path() / "evil").string()}) {
    SCOPED_TRACE(codePage);
    EXPECT_FALSE(LoadCodePageTable(codePage, root.Path() / "program").converter);
  }
}

}  // namespace
}  // namespace kemx
