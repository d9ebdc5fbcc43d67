#include "tztool/system_time_zone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/temp_dir.h"
#include "support/time_tzif.h"

namespace kemx {
namespace {

class SystemTimeZoneTest : public ::testing::Test {
 protected:
  SystemTimeZoneTest() {
    std::filesystem::create_directories(folder_.Path() / "zoneinfo" / "Asia");
    sources_.localtimeFile = folder_.Write("localtime", test::TzifFile('2', "\nCET-1CEST,M3.5.0,M10.5.0/3\n"));
    sources_.zoneinfoFolder = folder_.Path() / "zoneinfo";
    folder_.Write("zoneinfo/Asia/Tokyo", test::TzifFile('2', "\nJST-9\n"));
    folder_.Write("zoneinfo/UTC", test::TzifFile('2', "\nUTC0\n"));
  }

  std::optional<int32_t> BiasWith(std::optional<std::string_view> tz) {
    sources_.tzVariable = tz;
    const std::optional<WindowsTimeZone> zone = SystemTimeZone(sources_);
    if (!zone) return std::nullopt;
    return zone->bias;
  }

  test::TempDir folder_;
  TimeZoneSources sources_;
};

TEST_F(SystemTimeZoneTest, TzVariableBeforeTheLocalTimeFile) {
  EXPECT_EQ(BiasWith(std::nullopt), -60);
  EXPECT_EQ(BiasWith(""), -60);
  EXPECT_EQ(BiasWith("EST5EDT"), 300);
  EXPECT_EQ(BiasWith("Asia/Tokyo"), -540);
  EXPECT_EQ(BiasWith(":Asia/Tokyo"), -540);
  EXPECT_EQ(BiasWith("UTC"), 0);
  EXPECT_EQ(BiasWith(":" + (folder_.Path() / "zoneinfo/Asia/Tokyo").string()), -540);
}

TEST_F(SystemTimeZoneTest, UnknownOrEscapingNamesGiveNothing) {
  EXPECT_EQ(BiasWith("Mars/Olympus"), std::nullopt);
  EXPECT_EQ(BiasWith(":"), std::nullopt);
  EXPECT_EQ(BiasWith("Asia/../../localtime"), std::nullopt);
  sources_.localtimeFile = folder_.Write("not-a-zone", "EST5EDT\n");
  EXPECT_EQ(BiasWith(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace kemx
