#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "shell/file_helpers.h"
#include "shell/messages.h"
#include "shell/settings_path.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

TEST(MessagesTest, FormatsOneArgument) {
  EXPECT_EQ(FormatMessage("%s を開けません", ""), " を開けません");
  EXPECT_EQ(FormatMessage("%s を開けません", "a.dat"), "a.dat を開けません");
  EXPECT_EQ(FormatMessage("%%s %s", "x"), "%s x");
  EXPECT_EQ(FormatMessage("メモリが不足しています。", "ignored"), "メモリが不足しています。");
}

TEST(MessagesTest, LongTextIsCutAtACharacterBoundary) {
  std::string path;
  for (int i = 0; i < 200; ++i) path += "あ";
  const std::string text = FormatMessage("%s を開けません", path);
  EXPECT_LE(text.size(), 327u);
  EXPECT_EQ(text.size() % 3, 0u);
}

TEST(SettingsPathTest, TheFirstDotDecides) {
  const std::filesystem::path cwd = "/home/u/profile";
  struct Case {
    const char* commandLine;
    const char* expected;
  } cases[] = {
      {"", "/home/u/profile/KMX.INI"},
      {"Test.INI", "/home/u/profile/Test.INI"},
      {"x.ini.bak", "/home/u/profile/KMX.INI"},
      {"./a.ini", "/home/u/profile/KMX.INI"},
      {"/etc/my.dir/a.ini", "/home/u/profile/KMX.INI"},
      {"/etc/conf/x.ini", "/etc/conf/x.ini"},
      {"conf/x.ini", "conf/x.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsPathFromCommandLine(c.commandLine, cwd), c.expected) << c.commandLine;
}

TEST(FileHelpersTest, ReadWholeFileAddsOneZeroByte) {
  test::TempDir dir;
  const WholeFileResult empty = ReadWholeFile(dir.Write("empty", ""), "empty");
  ASSERT_TRUE(empty.file);
  EXPECT_EQ(empty.file->bytes, std::vector<uint8_t>{0});
  EXPECT_TRUE(empty.messages.empty());
  const WholeFileResult some = ReadWholeFile(dir.Write("some", "ab"), "some");
  ASSERT_TRUE(some.file);
  EXPECT_EQ(some.file->bytes, (std::vector<uint8_t>{'a', 'b', 0}));
  EXPECT_TRUE(some.file->modificationTime.has_value());
  const WholeFileResult missing = ReadWholeFile(dir.Path() / "missing", "KEMXQWK.TXT");
  EXPECT_FALSE(missing.file);
  EXPECT_EQ(missing.messages, Messages{"KEMXQWK.TXT を開けません"});
}

TEST(FileHelpersTest, SettingPathsUseTheCurrentDirectory) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  EXPECT_EQ(PathFromSetting(".\\DCACHE4.URL"), cwd / "DCACHE4.URL");
  EXPECT_EQ(PathFromSetting(".\\cache\\DCACHE4.URL"), cwd / "cache" / "DCACHE4.URL");
  EXPECT_EQ(PathFromSetting("/data/COOKIES4.DAT"), "/data/COOKIES4.DAT");
  EXPECT_EQ(PathFromSetting("VLINK4.DAT"), cwd / "VLINK4.DAT");
}

TEST(FileHelpersTest, SettingPathsStayRelativeWhenTheCurrentDirectoryIsGone) {
  const std::filesystem::path saved = std::filesystem::current_path();
  const test::TempDir dir;
  const std::filesystem::path gone = dir.Path() / "gone";
  std::filesystem::create_directory(gone);
  ASSERT_EQ(chdir(gone.c_str()), 0);
  std::filesystem::remove(gone);
  std::optional<std::filesystem::path> named, empty;
  EXPECT_NO_THROW({
    named = PathFromSetting(".\\cache\\DCACHE4.URL");
    empty = PathFromSetting("");
  });
  std::filesystem::current_path(saved);
  EXPECT_EQ(named, std::filesystem::path("cache/DCACHE4.URL"));
  EXPECT_EQ(empty, std::filesystem::path("."));
}

}  // namespace
}  // namespace kemx
