#include "shell/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kemx {
namespace {

TEST(IniFileTest, NamesAreCaseInsensitiveAndTheFirstSectionCounts) {
  const IniFile ini = IniFile::Parse("[kemx]\r\nfheight = 20 \r\n[KEMX]\r\nFHeight=30\r\n");
  EXPECT_EQ(ini.Get("KEMX", "FHEIGHT"), "20");
  EXPECT_EQ(ini.GetInt("Kemx", "fHeight", 17), 20);
  EXPECT_EQ(ini.Get("KEMX", "Missing"), std::nullopt);
  EXPECT_EQ(ini.Get("TZ", "FHeight"), std::nullopt);
}

TEST(IniFileTest, IntegersAreSignedDecimalAndUnreadableValuesGiveTheDefault) {
  struct Case {
    const char* value;
    int expected;
  } cases[] = {
      {"-201", -201}, {"+5", 5}, {"  42", 42}, {"12abc", 12}, {"abc", 7},
      {"", 7},        {"-", 7},  {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    const IniFile ini = IniFile::Parse(std::string("[S]\nK=") + c.value + "\n");
    EXPECT_EQ(ini.GetInt("S", "K", 7), c.expected) << c.value;
  }
}

TEST(IniFileTest, StringsAreCutToTheirBuffer) {
  const IniFile ini = IniFile::Parse("[S]\nFace=abcdefghijklmnopqrstuvwxyz0123456789\nCP=1234567890\n");
  EXPECT_EQ(ini.GetString("S", "Face", "", 32).size(), 31u);
  EXPECT_EQ(ini.GetString("S", "CP", "", 7), "123456");
  EXPECT_EQ(ini.GetString("S", "None", "default", 260), "default");
}

TEST(IniFileTest, SetUpdatesInPlaceAppendsToItsSectionAndKeepsEverythingElse) {
  IniFile ini = IniFile::Parse("; comment\r\n[Other]\r\nA=1\r\n[KEMX]\r\nB=2\r\nnot a key\r\n\r\n[Tail]\r\nC=3\r\n");
  ini.Set("kemx", "b", "20");
  ini.Set("KEMX", "New", "x");
  ini.Set("Fresh", "D", "4");
  EXPECT_EQ(ini.Serialize(),
            "; comment\r\n[Other]\r\nA=1\r\n[KEMX]\r\nb=20\r\nNew=x\r\nnot a key\r\n\r\n[Tail]\r\nC=3\r\n"
            "\r\n[Fresh]\r\nD=4\r\n");
}

TEST(IniFileTest, AValueWithALineEndCannotAddKeys) {
  IniFile ini = IniFile::Parse("[KEMX]\r\nVLFile=old\r\n");
  ini.Set("KEMX", "VLFile", "x\nCASPath=/elsewhere");
  ini.Set("KEMX", "GHFile", "y\rz");
  EXPECT_EQ(ini.Serialize(), "[KEMX]\r\nVLFile=old\r\n");
}

TEST(IniFileTest, KeepsTheLineEndsOfTheFile) {
  IniFile ini = IniFile::Parse("[S]\nA=1");
  ini.Set("S", "B", "2");
  EXPECT_EQ(ini.Serialize(), "[S]\nA=1\nB=2\n");
}

TEST(IniFileTest, JunkIsReadWithoutHarm) {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 131) & 0xFF));
  const std::string hugeLine(10 * 1024 * 1024, 'x');
  for (const std::string& text : {junk, "[KEMX]\n" + hugeLine + "\nFHeight=20\n", std::string("[KEMX]\nnoequals\n[")}) {
    IniFile ini = IniFile::Parse(text);
    EXPECT_EQ(ini.GetInt("KEMX", "DocMax", 0), 0);
    ini.Set("KEMX", "DocMax", "1");
    EXPECT_EQ(IniFile::Parse(ini.Serialize()).GetInt("KEMX", "DocMax", 0), 1);
  }
  EXPECT_EQ(IniFile::Parse("[KEMX]\n" + hugeLine + "\nFHeight=20\n").GetInt("KEMX", "FHeight", 17), 20);
}

TEST(IniFileTest, SaveReplacesTheFileWholeAndKeepsItsPermissions) {
  test::TempDir dir;
  const auto path = dir.Write("KMX.INI", "[X]\r\nY=1\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  IniFile ini = IniFile::Load(path);
  ini.Set("KEMX", "Z", "2");
  ASSERT_TRUE(ini.Save(path));
  EXPECT_EQ(test::ReadFileText(path), "[X]\r\nY=1\r\n\r\n[KEMX]\r\nZ=2\r\n");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
  EXPECT_FALSE(ini.Save(dir.Path() / "missing-folder" / "KMX.INI"));
}

TEST(IniFileTest, AMissingFileIsEmpty) {
  EXPECT_EQ(IniFile::Load("/nonexistent/KMX.INI").Serialize(), "");
}

}  // namespace
}  // namespace kemx
