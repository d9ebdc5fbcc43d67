#pragma once
// Writing section "TZ" of the settings file and the outcome to report.
#include <filesystem>
#include <optional>
#include <string>

#include "tztool/windows_time_zone.h"

namespace kemx {

struct TzToolOutcome {
  enum class Severity { Information, Warning } severity = Severity::Information;
  std::string text;  // formatted message, without the caption
  int exitCode = 0;  // 0 written, 1 nothing found or the write failed
};

// Writes the twelve keys into `settingsPath`, keeping every other section and
// key. No zone: nothing is written. A settings file that exists but cannot be
// read, or is read-only, is left alone and reported as a write failure.
TzToolOutcome WriteTimeZoneSection(const std::optional<WindowsTimeZone>& zone,
                                   const std::filesystem::path& settingsPath);

}  // namespace kemx
