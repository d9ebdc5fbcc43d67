#pragma once
// Loading a cache index (DCACHE4.URL) together with the cached files of its
// folder into a cache image.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/progress.h"

namespace kemx {

// Messages name `fileTitle`. The index is found without regard to case. A
// folder without cached files gives ErrorCode::NoCachedFiles (whose argument
// the caller names) even when the index is missing, unless a later index
// holds bodies of its own; a cancelled load gives ErrorCode::Interrupted.
LoadResult LoadCacheIndex(const std::filesystem::path& indexPath, std::string_view fileTitle, bool checkCacheFiles,
                          ProgressPort& progress);

}  // namespace kemx
