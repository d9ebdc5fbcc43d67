// Arbitrary text as a POSIX TZ rule: an accepted rule gives a record whose
// fields a Windows time zone query could give, and the section made from it
// converts times without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "shell/date_time.h"
#include "tztool/posix_time_zone.h"
#include "tztool/time_zone_keys.h"

namespace {

// Offsets are at most 24:59:59, so a bias never passes 25 hours.
constexpr int32_t kMaxBiasMinutes = 25 * 60;

bool ValidChange(const kemx::ChangeDate& date) {
  if (date.month > 12 || date.hour > 23 || date.minute > 59 || date.second != 0 || date.millisecond != 0) return false;
  if (date.month == 0) return true;
  if (date.year == 0) return date.day >= 1 && date.day <= 5 && date.weekday <= 6;
  return date.day >= 1 && date.day <= 31 && date.weekday == 0;
}

kemx::TimeZoneSettings SectionOf(const kemx::WindowsTimeZone& zone) {
  kemx::TimeZoneSettings settings;
  int* const fields[] = {&settings.utcStdBias, &settings.utcDstBias, &settings.dsMon,  &settings.dsMday,
                         &settings.dsWeek,     &settings.dsWday,     &settings.dsTod,  &settings.sdMon,
                         &settings.sdMday,     &settings.sdWeek,     &settings.sdWday, &settings.sdTod};
  const kemx::TzSection keys = kemx::TimeZoneKeys(zone);
  for (size_t i = 0; i < keys.size(); ++i) *fields[i] = static_cast<int>(keys[i].value);
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rule(reinterpret_cast<const char*>(data), size);
  const std::optional<kemx::WindowsTimeZone> zone = kemx::ParsePosixTimeZone(rule);
  if (!zone) return 0;

  if (zone->bias < -kMaxBiasMinutes || zone->bias > kMaxBiasMinutes) std::abort();
  if (!ValidChange(zone->standardDate) || !ValidChange(zone->daylightDate)) std::abort();
  // Both changes or neither: a zone with only one would never leave daylight time.
  if ((zone->standardDate.month == 0) != (zone->daylightDate.month == 0)) std::abort();

  kemx::DateDisplay display;
  display.zone = kemx::NormalizeTimeZone(SectionOf(*zone));
  for (const int32_t time : {1, 86400, 1000000000, 1111111111, 2147483647}) {
    if (kemx::FormatDateTime(display, time).size() > 21) std::abort();
  }
  return 0;
}
