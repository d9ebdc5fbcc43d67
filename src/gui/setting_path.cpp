/*
 * Turns a path from the settings into a native one, anchored at the given current directory.
 */
#include "setting_path.h"

#include <algorithm>
#include <string>

#include "shell/file_helpers.h"

namespace kemx {

std::filesystem::path ResolveSettingPath(std::string_view text, const std::filesystem::path& currentDirectory) {
  std::string native(text);
  if constexpr (std::filesystem::path::preferred_separator == '/') std::replace(native.begin(), native.end(), '\\', '/');
  std::string_view rest = native;
  if (rest.starts_with("./")) rest.remove_prefix(2);
  // With "/" as separator, ".\" becomes "./", loses both characters and means the directory
  // itself.
  if (rest.empty() || rest == ".") return currentDirectory;
  const std::filesystem::path path = PathFromText(rest);
  return path.is_absolute() ? path : currentDirectory / path;
}

}  // namespace kemx
