#include "tztool/time_zone_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kemx {
namespace {

std::string Keys(const WindowsTimeZone& zone) {
  std::string text;
  for (const TzKey& key : TimeZoneKeys(zone)) text += std::string(key.name) + "=" + std::to_string(key.value) + " ";
  return text;
}

ChangeDate WeekdayRule(int month, int week, int weekday, int hour, int minute = 0) {
  ChangeDate date;
  date.month = month;
  date.day = week;
  date.weekday = weekday;
  date.hour = hour;
  date.minute = minute;
  date.second = 59;
  return date;
}

TEST(TimeZoneKeys, NorthAmericanRules) {
  WindowsTimeZone zone;
  zone.bias = 300;
  zone.daylightBias = -60;
  zone.standardDate = WeekdayRule(10, 5, 0, 2);
  zone.daylightDate = WeekdayRule(4, 1, 0, 2);
  EXPECT_EQ(Keys(zone),
            "UTCSTDBIAS=10300 UTCDSTBIAS=10240 DSMON=10 DSMDAY=0 DSWEEK=5 DSWDAY=0 DSTOD=120 "
            "SDMON=4 SDMDAY=0 SDWEEK=1 SDWDAY=0 SDTOD=120 ");
}

TEST(TimeZoneKeys, NoDaylightTimeIgnoresBothExtraBiases) {
  WindowsTimeZone zone;
  zone.bias = -540;
  zone.standardBias = 5;
  zone.daylightBias = -60;
  EXPECT_EQ(Keys(zone),
            "UTCSTDBIAS=9460 UTCDSTBIAS=9460 DSMON=0 DSMDAY=0 DSWEEK=0 DSWDAY=0 DSTOD=0 "
            "SDMON=0 SDMDAY=0 SDWEEK=0 SDWDAY=0 SDTOD=0 ");
}

TEST(TimeZoneKeys, FixedDatesGiveTheDayOfTheMonth) {
  WindowsTimeZone zone;
  zone.bias = -210;
  zone.standardBias = 10;
  zone.daylightBias = -60;
  zone.standardDate = WeekdayRule(9, 22, 3, 23, 59);
  zone.standardDate.year = 2002;
  zone.daylightDate = WeekdayRule(3, 21, 4, 0, 30);
  zone.daylightDate.year = 1;
  EXPECT_EQ(Keys(zone),
            "UTCSTDBIAS=9800 UTCDSTBIAS=9730 DSMON=9 DSMDAY=22 DSWEEK=0 DSWDAY=3 DSTOD=1439 "
            "SDMON=3 SDMDAY=21 SDWEEK=0 SDWDAY=4 SDTOD=30 ");
}

TEST(TimeZoneKeys, BiasSumsAreSixteenBitSigned) {
  WindowsTimeZone zone;
  zone.bias = 30000;
  EXPECT_EQ(TimeZoneKeys(zone)[0].value, 40000 - 65536);
  EXPECT_EQ(TimeZoneKeys(zone)[1].value, 40000 - 65536);
}

}  // namespace
}  // namespace kemx
