#pragma once
// Loads VLINK4.DAT: read whole, then its records checked and counted.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"

namespace kemx {

LoadResult LoadVisitedLinks(const std::filesystem::path& path, std::string_view fileTitle);

}  // namespace kemx
