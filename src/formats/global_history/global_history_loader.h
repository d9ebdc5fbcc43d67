#pragma once
// Loads a global history (GLOBAL.DAT, or global_history.dat of the later
// versions): its records are checked while the file is read.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"

namespace kemx {

LoadResult LoadGlobalHistory(const std::filesystem::path& path, std::string_view fileTitle);

}  // namespace kemx
