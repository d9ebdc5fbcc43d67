#pragma once
// Paths held in the settings (".\DCACHE4.URL", ".\", "Ca,cache\DCACHE4.URL") on this platform.
#include <filesystem>
#include <string_view>

namespace kemx {

// ".\X" (or "./X") is X in the current directory, as is any relative path;
// an absolute path stays as it is. The file keeps the Windows form, so a "\"
// is a separator here as well.
std::filesystem::path ResolveSettingPath(std::string_view text, const std::filesystem::path& currentDirectory);

}  // namespace kemx
