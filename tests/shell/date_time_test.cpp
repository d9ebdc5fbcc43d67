/*
 * Checks turning a time in seconds since 1970 into date and time text, and finding the text's size
 * without making it. Zone settings go through NormalizeTimeZone into a DateDisplay, which
 * FormatDateTime and DateTimeTextSize then read. Depending on the settings, local time comes from
 * one fixed bias, from two yearly change rules, or from the C library. The library cases change
 * the TZ variable, which the whole process shares, so a fixture restores it; a LibraryZoneHours
 * object lets them compare kept hours with the library's own answers.
 */
#include "shell/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace kemx {
namespace {

// Takes the month from 1 and the full year. timegm reads the fields as UTC, so the result does not
// depend on the TZ variable.
int64_t Utc(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return timegm(&fields);
}

// A standard month of 0 means no yearly changes. The bias is stored with 10000 added and counts
// minutes behind UTC: 10000 is UTC, 9460 is 540 minutes or nine hours ahead, 10300 is five hours
// behind.
TimeZoneSettings FixedZone(int utcBias) {
  TimeZoneSettings settings;
  settings.dsMon = 0;
  settings.utcStdBias = settings.utcDstBias = utcBias;
  return settings;
}

// Bias 300, daylight bias -60: daylight from the first Sunday of April, standard
// from the last Sunday of October, both at 2:00.
TimeZoneSettings NorthernZone() {
  TimeZoneSettings settings;
  settings.sdMon = 4;
  settings.sdWeek = 1;
  // Times of day are minutes after midnight, so 120 is 2:00.
  settings.sdTod = 120;
  settings.dsMon = 10;
  // Week 5 stands for the last such weekday of the month, even when the month has only four.
  settings.dsWeek = 5;
  settings.dsTod = 120;
  settings.utcStdBias = 10300;
  // 10000 + 300 - 60: the daylight bias is already added in.
  settings.utcDstBias = 10240;
  return settings;
}

// Bias -600, daylight bias -60: standard from the first Sunday of April at
// 3:00, daylight from the first Sunday of October at 2:00.
TimeZoneSettings SouthernZone() {
  TimeZoneSettings settings;
  settings.sdMon = 10;
  settings.sdWeek = 1;
  settings.sdTod = 120;
  settings.dsMon = 4;
  // Standard time starts earlier in the year than daylight time here, which is what makes
  // normalizing exchange the two rules.
  settings.dsWeek = 1;
  settings.dsTod = 180;
  settings.utcStdBias = 9400;
  // 10000 - 600 - 60, eleven hours ahead of UTC.
  settings.utcDstBias = 9340;
  return settings;
}

DateDisplay Display(const TimeZoneSettings& settings, int dateForm = 0, int timeForm = 0) {
  DateDisplay display;
  display.dateForm = dateForm;
  display.timeForm = timeForm;
  display.zone = NormalizeTimeZone(settings);
  return display;
}

TEST(NormalizeTimeZone, ModeFollowsStandardMonth) {
  struct Case {
    int dsMon;
    int mode;
  } cases[] = {{17, 0}, {0, 1}, {1, 2}, {12, 2}, {13, 0}, {16, 0}, {18, 0}};
  // Mode 1 is a fixed bias, mode 2 uses the two change rules, and mode 0, for a month outside 0 to
  // 12, leaves the zone to the C library.
  for (const Case& c : cases) {
    TimeZoneSettings settings;
    settings.dsMon = c.dsMon;
    EXPECT_EQ(NormalizeTimeZone(settings).timeZoneMode, c.mode) << "DSMON " << c.dsMon;
  }
}

TEST(NormalizeTimeZone, NorthernRulesKeepTheirOrderWithZeroBasedMonths) {
  const NormalizedTimeZone zone = NormalizeTimeZone(NorthernZone());
  EXPECT_EQ(zone.timeZoneMode, 2);
  EXPECT_EQ(zone.first.month, 3);
  EXPECT_EQ(zone.first.timeOfDay, 120);
  EXPECT_EQ(zone.second.month, 9);
  EXPECT_EQ(zone.second.week, 5);
  // The outer bias holds before the first change and after the second, the inner one between them.
  // Both are in seconds without the added 10000: 10300 becomes 300 * 60 = 18000.
  EXPECT_EQ(zone.outerBias, 300 * 60);
  EXPECT_EQ(zone.innerBias, 240 * 60);
}

TEST(NormalizeTimeZone, SouthernRulesAndBiasesAreExchanged) {
  const NormalizedTimeZone zone = NormalizeTimeZone(SouthernZone());
  // The April rule comes first after the exchange and brings its own time along, 180 rather than
  // 120. The biases must change places with the rules, or summer and winter would be swapped.
  EXPECT_EQ(zone.first.month, 3);
  EXPECT_EQ(zone.first.timeOfDay, 180);
  EXPECT_EQ(zone.second.month, 9);
  EXPECT_EQ(zone.second.timeOfDay, 120);
  EXPECT_EQ(zone.outerBias, -660 * 60);  // daylight time spans the turn of the year
  EXPECT_EQ(zone.innerBias, -600 * 60);
}

// The difference wraps to a signed 16-bit number: 75536 - 10000 = 65536 becomes 0, and 43000 -
// 10000 = 33000 becomes -32536.
TEST(NormalizeTimeZone, BiasIsTakenOffInSixteenBits) {
  struct Case {
    int utcBias;
    int32_t seconds;
  } cases[] = {{9460, -540 * 60}, {0, -10000 * 60}, {75536, 0}, {43000, -32536 * 60}};
  for (const Case& c : cases)
    EXPECT_EQ(NormalizeTimeZone(FixedZone(c.utcBias)).outerBias, c.seconds) << "UTCSTDBIAS " << c.utcBias;
}

TEST(FormatDateTime, DateOrdersAndClocksNineHoursAhead) {
  struct Case {
    int dateForm, timeForm;
    const char* text;
  } cases[] = {
      {0, 0, "01/03/02  04:33:20"},    {1, 0, "03/01/02  04:33:20"},    {2, 0, "02/01/03  04:33:20"},
      {0, 1, "01/03/02  04:33:20 AM"}, {1, 1, "03/01/02  04:33:20 AM"}, {2, 1, "02/01/03  04:33:20 AM"},
      {7, 0, "01/03/02  04:33:20"},  // any other order is month, day, year
  };
  // 1010000000 is 2 January 2002 19:33:20 in UTC; nine hours ahead it is already 3 January, so the
  // date has to come from the local time.
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(Display(FixedZone(9460), c.dateForm, c.timeForm), 1010000000), c.text)
        << "DateForm " << c.dateForm << " TimeForm " << c.timeForm;
}

TEST(FormatDateTime, TwelveHourClock) {
  struct Case {
    int hour, minute;
    const char* text;
  } cases[] = {
      {0, 5, "01/02/02  12:05:00 AM"},  {11, 59, "01/02/02  11:59:00 AM"}, {12, 5, "01/02/02  12:05:00 PM"},
      {13, 5, "01/02/02  01:05:00 PM"}, {23, 59, "01/02/02  11:59:00 PM"},
  };
  // Hour 0 and hour 12 both show as 12, with AM and PM telling them apart; hour 13 shows as 01.
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(Display(FixedZone(10000), 0, 1), Utc(2002, 1, 2, c.hour, c.minute)), c.text);
}

TEST(FormatDateTime, SeparatorsAndTwoDigitYears) {
  DateDisplay display = Display(FixedZone(10000));
  display.dateSeparator = '-';
  display.timeSeparator = '.';
  EXPECT_EQ(FormatDateTime(display, Utc(2000, 2, 29, 9, 8, 7)), "02-29-00  09.08.07");
  EXPECT_EQ(FormatDateTime(display, Utc(1999, 12, 31, 23, 59, 59)), "12-31-99  23.59.59");
  EXPECT_EQ(FormatDateTime(display, Utc(2038, 1, 19, 3, 14, 7)), "01-19-38  03.14.07");
}

TEST(FormatDateTime, FourDigitYearsInEveryOrder) {
  struct Case {
    int dateForm;
    int64_t time;
    const char* text;
  } cases[] = {
      {0, 1010000000, "01/03/2002  04:33:20"},
      {1, 1010000000, "03/01/2002  04:33:20"},
      {2, 1010000000, "2002/01/03  04:33:20"},
      {2, Utc(1999, 12, 31, 14, 59, 59), "1999/12/31  23:59:59"},
      {0, 253402300799, "01/01/10000  08:59:59"},  // the last time, nine hours east
  };
  for (const Case& c : cases) {
    DateDisplay display = Display(FixedZone(9460), c.dateForm);
    // Four is the least number of digits, not a limit: the year 10000 appears with five.
    display.yearDigits = 4;
    EXPECT_EQ(FormatDateTime(display, c.time), c.text) << "DateForm " << c.dateForm;
  }
}

TEST(FormatDateTime, TimesBeyondThirtyTwoBits) {
  // The later cookie files store 8-byte times up to 9999-12-31 23:59:59.
  const DateDisplay utc = Display(FixedZone(10000), 2);
  // 2 to the power 31, the first second a signed 32-bit time cannot hold; the next line does the
  // same for 2 to the power 32.
  EXPECT_EQ(FormatDateTime(utc, Utc(2038, 1, 19, 3, 14, 8)), "38/01/19  03:14:08");
  EXPECT_EQ(FormatDateTime(utc, Utc(2106, 2, 7, 6, 28, 16)), "06/02/07  06:28:16");
  EXPECT_EQ(FormatDateTime(utc, 253402300799), "99/12/31  23:59:59");
  // Eight characters of date, two spaces and eight of time make 18.
  EXPECT_EQ(FormatDateTime(Display(NorthernZone(), 2), 253402300799).size(), 18u);
  // The local year is 10000 here, and its last two digits are 00.
  EXPECT_EQ(FormatDateTime(Display(FixedZone(9460), 2), 253402300799), "00/01/01  08:59:59");
  // Past the year 10000 nothing is shown, whatever the zone.
  EXPECT_EQ(FormatDateTime(utc, Utc(10001, 1, 1, 0, 0)), "");
  EXPECT_EQ(FormatDateTime(Display(TimeZoneSettings{}), INT64_MAX), "");
  EXPECT_EQ(FormatDateTime(utc, INT64_MAX), "");
}

// Times not shown, shown, and on both sides of the first second shown and of
// the year 10000 in zones up to nine hours from UTC.
constexpr int64_t kSizeTimes[] = {0,      -1,     100,         14399,        14400,        18000,
                                  32400,  1010000000, 253402268399, 253402268400, 253402300799, 253402318800,
                                  253402333199, 253402333200, INT64_MAX};

// The size found without the text is the text's in every form.
void ExpectSizesOfTheTexts(const TimeZoneSettings& zone, const std::string& name) {
  // Three orders, two clocks, two year lengths and two separators make 24 forms, each tried with
  // all 15 times. Times that show nothing belong to the check as well: their size must be 0.
  for (const int dateForm : {0, 1, 2})
    for (const int timeForm : {0, 1})
      for (const int yearDigits : {2, 4})
        for (const char separator : {'/', '\0'}) {
          DateDisplay display = Display(zone, dateForm, timeForm);
          display.yearDigits = yearDigits;
          // A zero character as separator is tried too, since the text and the computed size must
          // treat it alike.
          display.dateSeparator = separator;
          display.timeSeparator = separator == '/' ? ':' : '\0';
          for (const int64_t time : kSizeTimes)
            EXPECT_EQ(DateTimeTextSize(display, time), FormatDateTime(display, time).size())
                << name << " " << dateForm << timeForm << yearDigits << int(separator) << " " << time;
        }
}

TEST(DateTimeTextSize, IsTheSizeOfTheTextInEveryForm) {
  ExpectSizesOfTheTexts(FixedZone(10000), "UTC");
  ExpectSizesOfTheTexts(FixedZone(9460), "nine hours east");
  ExpectSizesOfTheTexts(FixedZone(10300), "five hours west");
  ExpectSizesOfTheTexts(NorthernZone(), "northern rules");
  ExpectSizesOfTheTexts(SouthernZone(), "southern rules");
  // Daylight five hours west of UTC from the first minute of the year: 1970 starts in it.
  TimeZoneSettings fromNewYear;
  // A day of the month is given instead of a week, so the rule names 1 January itself. Local 1970
  // then begins at second 18000 although the standard bias is zero.
  fromNewYear.sdMon = 1;
  fromNewYear.sdMday = 1;
  fromNewYear.dsMon = 12;
  fromNewYear.dsWeek = 5;
  fromNewYear.utcStdBias = 10000;
  fromNewYear.utcDstBias = 10300;
  ExpectSizesOfTheTexts(fromNewYear, "daylight from new year");
}

// Rows of times days apart, forwards and back, and days that share a slot of
// the kept days (eight apart): each as the C library reads it in UTC.
TEST(FormatDateTime, DaysOneAfterAnotherAndBackAsTheLibraryReadsThem) {
  DateDisplay display = Display(FixedZone(10000), 2);
  display.yearDigits = 4;
  const int64_t start = Utc(2003, 12, 25, 13, 14, 15);
  for (const int64_t dayStep : {0, 1, -1, 8, -8, 16, 200, -200}) {
    for (int step = 0; step < 40; ++step) {
      // Every third step goes back instead of forward: with a day step of 8, step 1 is 8 days
      // ahead and step 2 is 16 days before the start. The 3607 seconds per step move the time of
      // day as well. The farthest step, 39 * 200 = 7800 days, is about 21 years and stays after
      // 1970.
      const int64_t time = start + (step % 3 == 2 ? -1 : 1) * step * dayStep * 86400 + step * 3607;
      const std::time_t value = time;
      std::tm fields{};
      ASSERT_NE(gmtime_r(&value, &fields), nullptr);
      char expected[32];
      std::strftime(expected, sizeof expected, "%Y/%m/%d  %H:%M:%S", &fields);
      EXPECT_EQ(FormatDateTime(display, time), expected) << dayStep << " " << step;
    }
  }
}

TEST(FormatDateTime, TimesThatCannotBeShownAreEmpty) {
  // Zero counts as no time at all, even where the local clock would stand at 09:00 on 1 January
  // 1970.
  EXPECT_EQ(FormatDateTime(Display(FixedZone(9460)), 0), "");
  EXPECT_EQ(FormatDateTime(Display(FixedZone(9460)), -1), "");
  // Five hours behind UTC, 100 seconds after 1970 would land in 1969.
  EXPECT_EQ(FormatDateTime(Display(FixedZone(10300)), 100), "");
  EXPECT_EQ(FormatDateTime(Display(NorthernZone()), 100), "");
}

TEST(FormatDateTime, NorthernZoneAroundTheChanges) {
  struct Case {
    const char* name;
    int64_t time;
    const char* text;
  } cases[] = {
      {"January is standard", Utc(2002, 1, 15, 12, 0), "01/15/02  07:00:00"},
      {"July is daylight", Utc(2002, 7, 1, 12, 0), "07/01/02  08:00:00"},
      {"April before the change day", Utc(2002, 4, 6, 12, 0), "04/06/02  07:00:00"},
      {"minute before the April change", Utc(2002, 4, 7, 6, 59), "04/07/02  01:59:00"},
      {"April change minute is daylight", Utc(2002, 4, 7, 7, 0), "04/07/02  03:00:00"},
      {"October before the change day", Utc(2002, 10, 26, 12, 0), "10/26/02  08:00:00"},
      {"October change day morning", Utc(2002, 10, 27, 5, 59), "10/27/02  01:59:00"},
      {"October change minute is still daylight", Utc(2002, 10, 27, 7, 0), "10/27/02  03:00:00"},
      {"minute after the October change", Utc(2002, 10, 27, 7, 1), "10/27/02  02:01:00"},
      {"December is standard", Utc(2002, 12, 1, 12, 0), "12/01/02  07:00:00"},
      // 2004 is a leap year: the last Sunday of October is the 31st, not the 24th.
      {"leap year, a week before the change", Utc(2004, 10, 24, 12, 0), "10/24/04  08:00:00"},
      {"leap year change day", Utc(2004, 10, 31, 6, 30), "10/31/04  02:30:00"},
      {"leap year after the change", Utc(2004, 10, 31, 7, 30), "10/31/04  02:30:00"},
      {"leap year April change", Utc(2004, 4, 4, 7, 0), "04/04/04  03:00:00"},
  };
  const DateDisplay display = Display(NorthernZone());
  // Both changes are measured on the standard clock. In April 07:00 UTC is 2:00 standard, and
  // daylight starts with that minute. In October 07:00 UTC is again 2:00 standard, but that minute
  // still belongs to daylight, and 07:01 is the first on standard time. So 02:30 occurs twice on
  // the October change day, at 06:30 and at 07:30 UTC.
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(display, c.time), c.text) << c.name;
}

TEST(FormatDateTime, FixedDateRule) {
  // Daylight from 15 March 1:00, standard from 1 November 1:00, counted without 29 February.
  TimeZoneSettings settings = NorthernZone();
  settings.sdMon = 3;
  settings.sdMday = 15;
  // NorthernZone set a week; with 0 the day of the month decides instead.
  settings.sdWeek = 0;
  settings.sdTod = 60;
  settings.dsMon = 11;
  settings.dsMday = 1;
  settings.dsWeek = 0;
  settings.dsTod = 60;
  const DateDisplay display = Display(settings);
  EXPECT_EQ(FormatDateTime(display, Utc(2003, 3, 15, 5, 59)), "03/15/03  00:59:00");
  EXPECT_EQ(FormatDateTime(display, Utc(2003, 3, 15, 6, 0)), "03/15/03  02:00:00");
  // In a leap year 15 March is one day later in the year, and the change must still fall on that
  // date.
  EXPECT_EQ(FormatDateTime(display, Utc(2004, 3, 15, 6, 0)), "03/15/04  02:00:00");
  EXPECT_EQ(FormatDateTime(display, Utc(2003, 11, 1, 6, 0)), "11/01/03  02:00:00");
  // The last daylight minute is again the change minute itself, 1:00 standard or 06:00 UTC; one
  // minute later the clock shows 01:01.
  EXPECT_EQ(FormatDateTime(display, Utc(2003, 11, 1, 6, 1)), "11/01/03  01:01:00");
}

TEST(FormatDateTime, SouthernZoneAfterTheExchange) {
  struct Case {
    const char* name;
    int64_t time;
    const char* text;
  } cases[] = {
      {"July is standard", Utc(2002, 7, 1, 12, 0), "07/01/02  22:00:00"},
      {"December is daylight", Utc(2002, 12, 15, 12, 0), "12/15/02  23:00:00"},
      {"January is daylight", Utc(2002, 1, 15, 12, 0), "01/15/02  23:00:00"},
  };
  // December and January lie on either side of the new year, yet both get the daylight bias of
  // eleven hours, because it is the outer one after the exchange.
  const DateDisplay display = Display(SouthernZone());
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(display, c.time), c.text) << c.name;
}

TEST(FormatDateTime, WeekdayOutsideTheWeekStillGivesATime) {
  TimeZoneSettings settings = NorthernZone();
  settings.sdWday = 9;
  settings.dsWday = -3;
  const DateDisplay display = Display(settings);
  // The days are in the months of change, where the rule's weekday has to be worked out. Just the
  // length of the text is checked, not which side of the change it falls on.
  EXPECT_EQ(FormatDateTime(display, Utc(2002, 4, 15, 12, 0)).size(), 18u);
  EXPECT_EQ(FormatDateTime(display, Utc(2002, 10, 15, 12, 0)).size(), 18u);
}

// Gives each case a free hand with the TZ variable and puts back the value found at the start, so
// later tests in the same process see their usual zone.
class LibraryLocalTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stays empty when TZ was not set, which is different from set to an empty text; TearDown then
    // removes the variable. The value is copied because setenv may invalidate the pointer.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void UseZone(const char* rule) {
    setenv("TZ", rule, 1);
    // localtime_r need not look at TZ again by itself, so the library is told after the change.
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// With the library's hours kept and without, in zones east and west.
TEST_F(LibraryLocalTime, TextSizesAreTheTextsSizes) {
  // The sign in a TZ rule counts hours behind UTC: JST-9 is nine hours ahead, EST5EDT five behind.
  for (const char* rule : {"JST-9", "EST5EDT,M4.1.0,M10.5.0", "UTC0"}) {
    UseZone(rule);
    ExpectSizesOfTheTexts(TimeZoneSettings{}, rule);
    // Not passed to anything: formatting finds the kept hours while this object lives. It is made
    // after UseZone, and ends with each round, so hours of one zone are not used for the next.
    const LibraryZoneHours hours;
    ExpectSizesOfTheTexts(TimeZoneSettings{}, std::string(rule) + " hours kept");
  }
}

TEST_F(LibraryLocalTime, NoSectionFollowsTheLibrary) {
  // Made before a zone is chosen: with no settings it holds no hours of its own, and the library's
  // zone at the time of formatting counts.
  const DateDisplay display = Display(TimeZoneSettings{});
  UseZone("JST-9");
  EXPECT_EQ(FormatDateTime(display, 1010000000), "01/03/02  04:33:20");
  UseZone("EST5EDT,M4.1.0,M10.5.0");
  EXPECT_EQ(FormatDateTime(display, Utc(2002, 7, 1, 12, 0)), "07/01/02  08:00:00");
  EXPECT_EQ(FormatDateTime(display, 100), "");  // lands in 1969
}

TEST_F(LibraryLocalTime, StandardMonthOutsideTheYearFollowsTheLibrary) {
  TimeZoneSettings settings = FixedZone(9460);
  settings.dsMon = 14;
  UseZone("UTC0");
  // The bias of nine hours ahead is ignored; with it the text would read 01/03/02 04:33:20.
  EXPECT_EQ(FormatDateTime(Display(settings), 1010000000), "01/02/02  19:33:20");
}

// The hours read once must give the library's own text for every second,
// around offset changes (whole, half-hour and 30-minute ones), in a zone with
// leap seconds and on the first day of 1970.
TEST_F(LibraryLocalTime, HoursReadOnceGiveTheLibrarysOwnTexts) {
  const DateDisplay display = Display(TimeZoneSettings{});
  struct Span {
    const char* zone;
    int64_t from;
  };
  const Span spans[] = {
      {"EST5EDT,M4.1.0,M10.5.0", Utc(2002, 4, 7, 5, 0)},    // spring forward
      {"EST5EDT,M4.1.0,M10.5.0", Utc(2002, 10, 27, 4, 0)},  // the hour that occurs twice
      {"Australia/Lord_Howe", Utc(2002, 10, 26, 14, 0)},     // 30 minutes forward
      {"Asia/Kathmandu", Utc(1986, 1, 1, 0, 0)},             // 5:30 to 5:45
      {"right/UTC", Utc(2005, 12, 31, 22, 0)},               // 23:59:60
      {"JST-9", 1},
      {"EST5", 1},  // the first hours show nothing, being before 1970 there
  };
  for (const Span& span : spans) {
    UseZone(span.zone);
    std::vector<std::string> library;
    // Collected before the LibraryZoneHours object exists, so these texts come from the library
    // itself. Steps of 7 seconds share no factor with 60, so the samples pass through every second
    // of the minute over the four hours.
    for (int64_t time = span.from; time < span.from + 4 * 3600; time += 7) library.push_back(FormatDateTime(display, time));
    const LibraryZoneHours hours;
    size_t n = 0;
    // The same times in the same order as above, so n finds the matching library text.
    for (int64_t time = span.from; time < span.from + 4 * 3600; time += 7, ++n)
      ASSERT_EQ(FormatDateTime(display, time), library[n]) << span.zone << " at " << time;
  }
}

}  // namespace
}  // namespace kemx
