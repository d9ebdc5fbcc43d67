#include "tztool/posix_time_zone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kemx {
namespace {

// year (0 weekday rule, else fixed date), month, weekday, day, hour, minute
struct Change {
  int year, month, weekday, day, hour, minute;
};

std::string Describe(const ChangeDate& date) {
  return std::to_string(date.year != 0) + " " + std::to_string(date.month) + " " + std::to_string(date.weekday) +
         " " + std::to_string(date.day) + " " + std::to_string(date.hour) + ":" + std::to_string(date.minute);
}
std::string Describe(const Change& c) {
  return std::to_string(c.year != 0) + " " + std::to_string(c.month) + " " + std::to_string(c.weekday) + " " +
         std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute);
}

TEST(ParsePosixTimeZone, RulesBecomeTheWindowsRecord) {
  struct Case {
    const char* rule;
    int bias, daylightBias;
    Change standard, daylight;
  } cases[] = {
      {"EST5EDT,M4.1.0/2,M10.5.0/2", 300, -60, {0, 10, 0, 5, 2, 0}, {0, 4, 0, 1, 2, 0}},
      {"JST-9", -540, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"UTC0", 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"<+0530>-5:30", -330, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      // A daylight name alone takes the US rules at 2:00.
      {"EST5EDT", 300, -60, {0, 11, 0, 1, 2, 0}, {0, 3, 0, 2, 2, 0}},
      {"CET-1CEST,M3.5.0,M10.5.0/3", -60, -60, {0, 10, 0, 5, 3, 0}, {0, 3, 0, 5, 2, 0}},
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", -630, -30, {0, 4, 0, 1, 2, 0}, {0, 10, 0, 1, 2, 0}},
      {"AAA+3BBB+1:15,M3.2.0/1:30:45,M11.1.0/0", 180, -105, {0, 11, 0, 1, 0, 0}, {0, 3, 0, 2, 1, 30}},
      // Change times outside the day move the weekday.
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 120, -60, {0, 10, 0, 5, 0, 0}, {0, 3, 6, 5, 23, 0}},
      {"IST-2IDT,M3.4.4/26,M10.5.0", -120, -60, {0, 10, 0, 5, 2, 0}, {0, 3, 5, 4, 2, 0}},
      // Jn and n become fixed dates of a common year.
      {"AAA3BBB,J60/1,J365/23:30", 180, -60, {1, 12, 0, 31, 23, 30}, {1, 3, 0, 1, 1, 0}},
      {"AAA3BBB,0/0,300", 180, -60, {1, 10, 0, 28, 2, 0}, {1, 1, 0, 1, 0, 0}},
      {"AAA3BBB,J1/-1,365/25", 180, -60, {1, 12, 0, 31, 1, 0}, {1, 1, 0, 1, 23, 0}},
  };
  for (const Case& c : cases) {
    const std::optional<WindowsTimeZone> zone = ParsePosixTimeZone(c.rule);
    ASSERT_TRUE(zone) << c.rule;
    EXPECT_EQ(zone->bias, c.bias) << c.rule;
    EXPECT_EQ(zone->standardBias, 0) << c.rule;
    EXPECT_EQ(zone->daylightBias, c.daylightBias) << c.rule;
    EXPECT_EQ(Describe(zone->standardDate), Describe(c.standard)) << c.rule;
    EXPECT_EQ(Describe(zone->daylightDate), Describe(c.daylight)) << c.rule;
  }
}

TEST(ParsePosixTimeZone, MalformedRulesGiveNothing) {
  const char* rules[] = {
      "",
      "EST",
      "ES5",
      "<AB>5",
      "<EST5",
      "EST25",
      "EST5:60",
      "EST5:",
      "EST5EDT,M3.2.0",
      "EST5EDT,M3.2.0,",
      "EST5EDT,M13.1.0,M11.1.0",
      "EST5EDT,M0.1.0,M11.1.0",
      "EST5EDT,M3.6.0,M11.1.0",
      "EST5EDT,M3.0.0,M11.1.0",
      "EST5EDT,M3.2.7,M11.1.0",
      "EST5EDT,M3.2,M11.1.0",
      "EST5EDT,J0,J100",
      "EST5EDT,366,10",
      "EST5EDT,M3.2.0/168,M11.1.0",
      "EST5EDT,M3.2.0,M11.1.0x",
      "EST5 EDT",
      "Europe/Berlin",
      ":Asia/Tokyo",
  };
  for (const char* rule : rules) EXPECT_FALSE(ParsePosixTimeZone(rule)) << '"' << rule << '"';
}

}  // namespace
}  // namespace kemx
