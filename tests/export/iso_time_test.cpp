#include "export/iso_time.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(IsoTimeTest, WritesUtcSecondsAsIso8601) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {951825600, "2000-02-29T12:00:00Z"},        // a leap day of a century divisible by 400
      {951829199, "2000-02-29T12:59:59Z"},        // the same day again
      {-1, "1969-12-31T23:59:59Z"},               // a day before the one written last
      {952516800, "2000-03-08T12:00:00Z"},        // eight days on: kept dates are per day
      {951825600, "2000-02-29T12:00:00Z"},        // and back
      {2147483648, "2038-01-19T03:14:08Z"},       // past 32 signed bits
      {4102444800, "2100-01-01T00:00:00Z"},       // past 32 unsigned bits; 2100 is no leap year
      {253402300799, "9999-12-31T23:59:59Z"},
      {253402300800, "10000-01-01T00:00:00Z"},    // beyond four digits
  };
  for (const auto& c : cases) {
    std::string text;
    AppendIsoTime(text, c.seconds);
    EXPECT_EQ(text, c.text) << c.seconds;
  }
}

TEST(IsoTimeTest, ReadsDatesAndTimesAndRefusesOthers) {
  const struct {
    const char* text;
    std::optional<int64_t> seconds;
    bool dateOnly;
  } cases[] = {
      {"2003-01-01", 1041379200, true},
      {"2003-01-01Z", 1041379200, true},
      {"2003-01-01T10:20", 1041416400, false},
      {"2003-01-01T10:20:30Z", 1041416430, false},
      {"2000-02-29", 951782400, true},
      {"2003-02-29", std::nullopt, false},
      {"2003-13-01", std::nullopt, false},
      {"2003-01-01T24:00", std::nullopt, false},
      {"2003-01-01T10", std::nullopt, false},
      {"2003-1-01", std::nullopt, false},
      {"2003-01-01 10:20", std::nullopt, false},
      {"1041379200", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const std::optional<ParsedTime> parsed = ParseIsoTime(c.text);
    ASSERT_EQ(parsed.has_value(), c.seconds.has_value()) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->seconds, *c.seconds) << c.text;
    EXPECT_EQ(parsed->dateOnly, c.dateOnly) << c.text;
  }
}

}  // namespace
}  // namespace kemx
