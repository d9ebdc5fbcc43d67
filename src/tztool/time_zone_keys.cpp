/*
 * Flattens a zone record into named numbers for the settings file, joining the biases into two
 * sums and splitting the double meaning of a change's day into separate keys.
 */
#include "tztool/time_zone_keys.h"

#include <cstdint>

namespace kemx {
namespace {

// The settings file keeps both sums as signed 16-bit numbers.
long BiasKey(int32_t bias, bool hasDaylight, int32_t extraBias) {
  // With EST5EDT the sums are 300 + 10000 = 10300 and 10300 - 60 = 10240.
  return static_cast<int16_t>(bias + 10000 + (hasDaylight ? extraBias : 0));
}

// M3.2.0 has year 0 and day 2, giving day key 0 and week key 2; a fixed date on the 10th gives 10
// and 0.
long DayKey(const ChangeDate& date) { return date.year != 0 ? date.day : 0; }
long WeekKey(const ChangeDate& date) { return date.year != 0 ? 0 : date.day; }
long TimeOfDayKey(const ChangeDate& date) { return long{date.hour} * 60 + date.minute; }

}  // namespace

TzSection TimeZoneKeys(const WindowsTimeZone& zone) {
  const ChangeDate& standard = zone.standardDate;
  const ChangeDate& daylight = zone.daylightDate;
  const bool hasDaylight = standard.month != 0;
  return {{
      {"UTCSTDBIAS", BiasKey(zone.bias, hasDaylight, zone.standardBias)},
      {"UTCDSTBIAS", BiasKey(zone.bias, hasDaylight, zone.daylightBias)},
      {"DSMON", standard.month},
      {"DSMDAY", DayKey(standard)},
      {"DSWEEK", WeekKey(standard)},
      {"DSWDAY", standard.weekday},
      {"DSTOD", TimeOfDayKey(standard)},
      {"SDMON", daylight.month},
      {"SDMDAY", DayKey(daylight)},
      {"SDWEEK", WeekKey(daylight)},
      {"SDWDAY", daylight.weekday},
      {"SDTOD", TimeOfDayKey(daylight)},
  }};
}

}  // namespace kemx
