// Runs the built kmxtz32 as a user would, with the zone given in TZ.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/ini_file.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

// Paths here come from the test's own temporary folder, so single quotes suffice.
ToolRun RunTool(const test::TempDir& folder, const std::string& tz, const std::vector<std::string>& arguments) {
  const char* tool = std::getenv("KMXTZ32");
  EXPECT_NE(tool, nullptr) << "KMXTZ32 is not set";
  if (tool == nullptr) return {};
  const std::filesystem::path out = folder.Path() / "stdout.txt";
  const std::filesystem::path err = folder.Path() / "stderr.txt";
  std::string command = "cd '" + folder.Path().string() + "' && TZ='" + tz + "' '" + tool + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = test::ReadFileText(out);
  run.err = test::ReadFileText(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

std::string TzValues(const std::filesystem::path& path) {
  const IniFile ini = IniFile::Load(path);
  std::string text;
  for (const char* key : {"UTCSTDBIAS", "UTCDSTBIAS", "DSMON", "DSMDAY", "DSWEEK", "DSWDAY", "DSTOD", "SDMON",
                          "SDMDAY", "SDWEEK", "SDWDAY", "SDTOD"})
    text += std::string(key) + "=" + ini.Get("TZ", key).value_or("?") + " ";
  return text;
}

TEST(Kmxtz32, NorthAmericanRule) {
  test::TempDir folder;
  const ToolRun run = RunTool(folder, "EST5EDT,M4.1.0/2,M10.5.0/2", {"x.ini"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "KMXTZ32 v.2: Time Zone Information added to " + (folder.Path() / "x.ini").string() + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(TzValues(folder.Path() / "x.ini"),
            "UTCSTDBIAS=10300 UTCDSTBIAS=10240 DSMON=10 DSMDAY=0 DSWEEK=5 DSWDAY=0 DSTOD=120 "
            "SDMON=4 SDMDAY=0 SDWEEK=1 SDWDAY=0 SDTOD=120 ");
}

TEST(Kmxtz32, NineHoursAheadWithoutDaylightTime) {
  test::TempDir folder;
  EXPECT_EQ(RunTool(folder, "JST-9", {}).exitCode, 0);
  EXPECT_EQ(TzValues(folder.Path() / "KMX.INI"),
            "UTCSTDBIAS=9460 UTCDSTBIAS=9460 DSMON=0 DSMDAY=0 DSWEEK=0 DSWDAY=0 DSTOD=0 "
            "SDMON=0 SDMDAY=0 SDWEEK=0 SDWDAY=0 SDTOD=0 ");
}

TEST(Kmxtz32, RunningTwiceLeavesOtherSectionsAlone) {
  test::TempDir folder;
  const std::filesystem::path path =
      folder.Write("KMX.INI", "[KEMX]\r\nDateForm=2\r\nSvFile01=VL,a b\r\n[TZ]\r\nMine=7\r\n");
  ASSERT_EQ(RunTool(folder, "JST-9", {}).exitCode, 0);
  ASSERT_EQ(RunTool(folder, "EST5EDT,M4.1.0/2,M10.5.0/2", {}).exitCode, 0);
  const IniFile ini = IniFile::Load(path);
  EXPECT_EQ(ini.Get("KEMX", "DateForm"), "2");
  EXPECT_EQ(ini.Get("KEMX", "SvFile01"), "VL,a b");
  EXPECT_EQ(ini.Get("TZ", "Mine"), "7");
  EXPECT_EQ(ini.Get("TZ", "UTCSTDBIAS"), "10300");
  EXPECT_EQ(test::ReadFileText(path).find("[KEMX]\r\nDateForm=2\r\nSvFile01=VL,a b\r\n[TZ]\r\nMine=7\r\n"), 0u);
}

TEST(Kmxtz32, FailuresExitWithOne) {
  test::TempDir folder;
  const std::string missing = (folder.Path() / "missing" / "x.ini").string();
  const ToolRun unwritable = RunTool(folder, "JST-9", {missing});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.out, "");
  EXPECT_EQ(unwritable.err, "KMXTZ32 v.2: Some problem writing to " + missing + "\n");

  const ToolRun unknown = RunTool(folder, "Mars/Olympus", {});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_EQ(unknown.err, "KMXTZ32 v.2: Couldn't find Time Zone Information!\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "KMX.INI"));
}

// A settings file of 1 GB (sparse: it takes no room) is read whole.
TEST(Kmxtz32, RunningOutOfMemoryGivesTheMessage) {
  if (test::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  test::TempDir folder;
  const std::filesystem::path settings = folder.Write("KMX.INI", "");
  std::filesystem::resize_file(settings, uint64_t{1} << 30);
  const char* tool = std::getenv("KMXTZ32");
  ASSERT_NE(tool, nullptr) << "KMXTZ32 is not set";
  setenv("TZ", "JST-9", 1);
  const test::ProgramRun run = test::RunProgram({tool, "KMX.INI"}, {folder.Path(), false, uint64_t{100} << 20});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "KMXTZ32 v.2: メモリが不足しています。\n");
  EXPECT_EQ(std::filesystem::file_size(settings), uint64_t{1} << 30);
}

TEST(Kmxtz32, CommandLineNamesTheSettingsFile) {
  struct Case {
    const char* argument;
    const char* written;
  } cases[] = {
      {"x.INI", "x.INI"},        {"Other.Ini", "Other.Ini"}, {"x.ini.bak", "KMX.INI"},
      {"a.b.ini", "KMX.INI"},    {"x.inf", "KMX.INI"},       {"noext", "KMX.INI"},
      {"sub/y.ini", "sub/y.ini"}, {"-", "KMX.INI"},
  };
  for (const Case& c : cases) {
    test::TempDir folder;
    std::filesystem::create_directory(folder.Path() / "sub");
    EXPECT_EQ(RunTool(folder, "JST-9", {c.argument}).exitCode, 0) << c.argument;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / c.written)) << c.argument;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / c.argument) && std::string(c.argument) != c.written)
        << c.argument;
  }
}

// The usage asked for anywhere on the command line is all a run does.
TEST(Kmxtz32, HelpPrintsTheUsageAndWritesNothing) {
  const std::vector<std::string> commandLines[] = {{"--help"}, {"-h"}, {"x.ini", "--help"}};
  for (const std::vector<std::string>& arguments : commandLines) {
    test::TempDir folder;
    const std::string settings = "[KEMX]\r\nDateForm=2\r\n";
    const std::filesystem::path path = folder.Write("KMX.INI", settings);
    const ToolRun run = RunTool(folder, "JST-9", arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments[0];
    EXPECT_EQ(run.out.find("usage: kmxtz32 [SETTINGS-FILE]\n"), 0u) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(test::ReadFileText(path), settings);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "--help"));
  }
}

TEST(Kmxtz32, UsageErrorsExitWithTwoAndWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--frobnicate"}, "kmxtz32: unknown option --frobnicate\n"},
      {{"-x.ini"}, "kmxtz32: unknown option -x.ini\n"},
      {{"--help=yes"}, "kmxtz32: unknown option --help=yes\n"},
      {{"a.ini", "--frobnicate"}, "kmxtz32: unknown option --frobnicate\n"},
      {{"a.ini", "b.ini"}, "kmxtz32: more than one settings file: b.ini\n"},
  };
  for (const Case& c : cases) {
    test::TempDir folder;
    const ToolRun run = RunTool(folder, "JST-9", c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find(c.message), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: kmxtz32"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << c.message;
  }
}

}  // namespace
}  // namespace kemx
