#pragma once
// The system's time zone record in the form of the Windows time zone query,
// which the time zone section of the settings file is made from.
#include <cstdint>

namespace kemx {

// One change of the year. Year 0: a weekday rule, `day` being the occurrence
// of the weekday in the month (5 = the last); any other year: a fixed date,
// `day` being the day of the month.
struct ChangeDate {
  uint16_t year = 0, month = 0, weekday = 0, day = 0;
  uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Minutes; UTC = local standard time + bias (+ standardBias or daylightBias).
struct WindowsTimeZone {
  int32_t bias = 0;
  ChangeDate standardDate;  // month 0: the zone has no daylight time
  int32_t standardBias = 0;
  ChangeDate daylightDate;
  int32_t daylightBias = 0;
};

}  // namespace kemx
