/*
 * Has mkdtemp pick the name and create the folder in one step, so an existing folder is never
 * reused.
 */
#include "shell/private_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace kemx {

std::optional<std::filesystem::path> MakePrivateFolder(std::string_view prefix) {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) return std::nullopt;
  std::string pattern = (temporary / (std::string(prefix) + "XXXXXX")).string();
  // Replaces the X's in place, so `pattern` then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;  // made with mode 0700
  return std::filesystem::path(pattern);
}

}  // namespace kemx
