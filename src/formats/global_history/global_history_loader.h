#pragma once
// Loads GLOBAL.DAT: its records are checked while the file is read.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"

namespace kemx {

LoadResult LoadGlobalHistory(const std::filesystem::path& path, std::string_view fileTitle);

}  // namespace kemx
