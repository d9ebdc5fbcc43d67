#pragma once
// Where the system keeps its time zone rules.
#include <filesystem>
#include <optional>
#include <string_view>

#include "tztool/windows_time_zone.h"

namespace kemx {

struct TimeZoneSources {
  std::optional<std::string_view> tzVariable;  // the TZ environment variable, when set
  std::filesystem::path localtimeFile = "/etc/localtime";
  std::filesystem::path zoneinfoFolder = "/usr/share/zoneinfo";
};

// The zone of a non-empty TZ variable, else of the local time file. TZ may
// hold a POSIX rule, or (as the C library allows) the name of a zone file,
// with or without a leading ":", absolute or inside the zoneinfo folder.
std::optional<WindowsTimeZone> SystemTimeZone(const TimeZoneSources& sources);

// The zone of the POSIX rule at the end of a compiled time zone file.
std::optional<WindowsTimeZone> TimeZoneOfFile(const std::filesystem::path& path);

}  // namespace kemx
