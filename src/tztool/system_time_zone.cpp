#include "tztool/system_time_zone.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "tztool/posix_time_zone.h"
#include "tztool/tzif_footer.h"

namespace kemx {
namespace {

// Real zone files are a few kilobytes; anything far larger is not one.
constexpr std::streamsize kMaxZoneFileSize = 1 << 20;

// A zone name may not climb out of the zoneinfo folder.
std::optional<std::filesystem::path> ZoneFilePath(std::string_view name, const std::filesystem::path& folder) {
  const std::filesystem::path path(name);
  if (path.empty()) return std::nullopt;
  for (const std::filesystem::path& part : path)
    if (part == "..") return std::nullopt;
  return path.is_absolute() ? path : folder / path;
}

}  // namespace

std::optional<WindowsTimeZone> TimeZoneOfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + file.gcount());
    if (static_cast<std::streamsize>(bytes.size()) > kMaxZoneFileSize) return std::nullopt;
  }
  const std::optional<std::string> footer = ReadTzifFooter(bytes);
  if (!footer) return std::nullopt;
  return ParsePosixTimeZone(*footer);
}

std::optional<WindowsTimeZone> SystemTimeZone(const TimeZoneSources& sources) {
  if (!sources.tzVariable || sources.tzVariable->empty()) return TimeZoneOfFile(sources.localtimeFile);
  std::string_view value = *sources.tzVariable;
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
