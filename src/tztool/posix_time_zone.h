#pragma once
// POSIX TZ rules ("EST5EDT,M3.2.0,M11.1.0") turned into the Windows record.
#include <optional>
#include <string_view>

#include "tztool/windows_time_zone.h"

namespace kemx {

// std offset [dst [offset] [,start[/time],end[/time]]]; names alphabetic or
// quoted <...>, offsets [+-]hh[:mm[:ss]], rules Mm.w.d, Jn or n. A dst name
// without rules takes the US rules M3.2.0,M11.1.0. Nothing for anything else.
std::optional<WindowsTimeZone> ParsePosixTimeZone(std::string_view rule);

}  // namespace kemx
