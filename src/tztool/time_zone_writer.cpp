#include "tztool/time_zone_writer.h"

#include <unistd.h>

#include <system_error>

#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/open_file.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "tztool/time_zone_keys.h"
#include "tztool/tz_texts.h"

namespace kemx {
namespace {

// The settings are rewritten from what was read: a file we cannot read would
// come back without its other sections, and a read-only one must stay as it is.
bool CanRewrite(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return true;
  if (status.type() != fs::file_type::regular) return false;
  constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & anyWrite) == fs::perms::none) return false;
  return OpenForReading(path) != nullptr && access(path.c_str(), W_OK) == 0;
}

}  // namespace

TzToolOutcome WriteTimeZoneSection(const std::optional<WindowsTimeZone>& zone,
                                   const std::filesystem::path& settingsPath) {
  if (!zone) return {TzToolOutcome::Severity::Warning, text::kTzNotFound, 1};

  const std::string pathText = PathText(settingsPath);
  if (CanRewrite(settingsPath)) {
    IniFile ini = IniFile::Load(settingsPath);
    for (const TzKey& key : TimeZoneKeys(*zone)) ini.SetInt(kTimeZoneSection, key.name, key.value);
    if (ini.Save(settingsPath))
      return {TzToolOutcome::Severity::Information, FormatMessage(text::kTzAdded, pathText), 0};
  }
  return {TzToolOutcome::Severity::Warning, FormatMessage(text::kTzWriteProblem, pathText), 1};
}

}  // namespace kemx
