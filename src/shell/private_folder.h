#pragma once
// A fresh folder that only this user may enter, for files handed to other programs.
#include <filesystem>
#include <optional>
#include <string_view>

namespace kemx {

// A new folder in the system's temporary folder, its name `prefix` and six
// random characters, mode 0700; nothing when none can be made.
std::optional<std::filesystem::path> MakePrivateFolder(std::string_view prefix);

}  // namespace kemx
