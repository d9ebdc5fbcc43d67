/*
 * Turns a TZ value or a zone file into a zone record. A TZ rule goes straight to the POSIX parser;
 * a file is read into memory first, and the rule in its footer goes through the same parser.
 */
#include "tztool/system_time_zone.h"

#include <cstdio>
#include <vector>

#include "shell/open_file.h"
#include "tztool/posix_time_zone.h"
#include "tztool/tzif_footer.h"

namespace kemx {
namespace {

// Real zone files are a few kilobytes; anything far larger is not one.
constexpr size_t kMaxZoneFileSize = 1 << 20;

// A zone name may not climb out of the zoneinfo folder.
std::optional<std::filesystem::path> ZoneFilePath(std::string_view name, const std::filesystem::path& folder) {
  const std::filesystem::path path(name);
  if (path.empty()) return std::nullopt;
  // The test is made on whole path parts, so "a..b" passes and "../x" does not.
  for (const std::filesystem::path& part : path)
    if (part == "..") return std::nullopt;
  return path.is_absolute() ? path : folder / path;
}

}  // namespace

std::optional<WindowsTimeZone> TimeZoneOfFile(const std::filesystem::path& path) {
  const OpenFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  // Zero ends the loop at the end of the file and on a read error alike.
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, file.get())) {
    bytes.insert(bytes.end(), buffer, buffer + read);
    if (bytes.size() > kMaxZoneFileSize) return std::nullopt;
  }
  const std::optional<std::string> footer = ReadTzifFooter(bytes);
  if (!footer) return std::nullopt;
  return ParsePosixTimeZone(*footer);
}

std::optional<WindowsTimeZone> SystemTimeZone(const TimeZoneSources& sources) {
  if (!sources.tzVariable || sources.tzVariable->empty()) return TimeZoneOfFile(sources.localtimeFile);
  std::string_view value = *sources.tzVariable;
  // Without a colon the value is tried as a rule first: "Europe/Berlin" fails there because no
  // offset follows "Europe", and is then looked up as a file.
  if (value.front() != ':') {
    if (std::optional<WindowsTimeZone> zone = ParsePosixTimeZone(value)) return zone;
  } else {
    value.remove_prefix(1);
  }
  const std::optional<std::filesystem::path> path = ZoneFilePath(value, sources.zoneinfoFolder);
  if (!path) return std::nullopt;
  return TimeZoneOfFile(*path);
}

}  // namespace kemx
