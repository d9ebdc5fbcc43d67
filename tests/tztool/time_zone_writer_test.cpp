#include "tztool/time_zone_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace kemx {
namespace {

using Severity = TzToolOutcome::Severity;

WindowsTimeZone NineHoursAhead() {
  WindowsTimeZone zone;
  zone.bias = -540;
  return zone;
}

TEST(WriteTimeZoneSection, WritesTheTwelveKeysInOrder) {
  test::TempDir folder;
  const std::filesystem::path path = folder.Path() / "KMX.INI";
  const TzToolOutcome outcome = WriteTimeZoneSection(NineHoursAhead(), path);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.severity, Severity::Information);
  EXPECT_EQ(outcome.text, "Time Zone Information added to " + path.string());
  EXPECT_EQ(test::ReadFileText(path),
            "[TZ]\r\nUTCSTDBIAS=9460\r\nUTCDSTBIAS=9460\r\nDSMON=0\r\nDSMDAY=0\r\nDSWEEK=0\r\nDSWDAY=0\r\n"
            "DSTOD=0\r\nSDMON=0\r\nSDMDAY=0\r\nSDWEEK=0\r\nSDWDAY=0\r\nSDTOD=0\r\n");
}

TEST(WriteTimeZoneSection, RunningTwiceKeepsEverythingElse) {
  test::TempDir folder;
  const std::filesystem::path path = folder.Write(
      "KMX.INI", "; mine\r\n[KEMX]\r\nDateForm=2\r\n[TZ]\r\nDSMON=4\r\nOther=x\r\n[Later]\r\nKey=1\r\n");
  ASSERT_EQ(WriteTimeZoneSection(NineHoursAhead(), path).exitCode, 0);
  const std::string once = test::ReadFileText(path);
  ASSERT_EQ(WriteTimeZoneSection(NineHoursAhead(), path).exitCode, 0);
  EXPECT_EQ(test::ReadFileText(path), once);
  EXPECT_NE(once.find("; mine\r\n[KEMX]\r\nDateForm=2\r\n[TZ]\r\nDSMON=0\r\nOther=x\r\n"), std::string::npos) << once;
  EXPECT_NE(once.find("[Later]\r\nKey=1\r\n"), std::string::npos) << once;
  EXPECT_NE(once.find("UTCSTDBIAS=9460"), std::string::npos) << once;
}

TEST(WriteTimeZoneSection, NoZoneWritesNothing) {
  test::TempDir folder;
  const std::filesystem::path path = folder.Path() / "KMX.INI";
  const TzToolOutcome outcome = WriteTimeZoneSection(std::nullopt, path);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.severity, Severity::Warning);
  EXPECT_EQ(outcome.text, "Couldn't find Time Zone Information!");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(WriteTimeZoneSection, UnwritableFilesAreLeftAlone) {
  test::TempDir folder;
  const std::filesystem::path readOnly = folder.Write("ro.ini", "[KEMX]\r\nDateForm=1\r\n");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  const std::filesystem::path missingFolder = folder.Path() / "missing" / "KMX.INI";
  for (const std::filesystem::path& path : {readOnly, missingFolder, folder.Path()}) {
    const TzToolOutcome outcome = WriteTimeZoneSection(NineHoursAhead(), path);
    EXPECT_EQ(outcome.exitCode, 1) << path;
    EXPECT_EQ(outcome.severity, Severity::Warning) << path;
    EXPECT_EQ(outcome.text, "Some problem writing to " + path.string());
  }
  EXPECT_EQ(test::ReadFileText(readOnly), "[KEMX]\r\nDateForm=1\r\n");
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

}  // namespace
}  // namespace kemx
