#pragma once
// The twelve keys of section "TZ" made from the system's time zone record.
#include <array>
#include <string_view>

#include "tztool/windows_time_zone.h"

namespace kemx {

struct TzKey {
  std::string_view name;
  long value;
};

// In the order in which they are written.
using TzSection = std::array<TzKey, 12>;

TzSection TimeZoneKeys(const WindowsTimeZone& zone);

}  // namespace kemx
