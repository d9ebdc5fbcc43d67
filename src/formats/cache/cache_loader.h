#pragma once
// Loading a cache index (DCACHE4.URL) together with the cached files of its
// folder into a cache image.
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/progress.h"

namespace kemx {

inline constexpr int kCacheLoaded = 0;
inline constexpr int kCacheLoadFailed = 1;     // also when cancelled, then without a message
inline constexpr int kCacheNoCachedFiles = 2;  // the caller reports "%s 内にキャッシュされたファイルはありません。"

// Messages name `fileTitle`. The folder is searched before the index is
// opened, so a folder without cached files gives kCacheNoCachedFiles even
// when the index is missing.
LoadResult LoadCacheIndex(const std::filesystem::path& indexPath, std::string_view fileTitle, bool checkCacheFiles,
                          ProgressPort& progress);

}  // namespace kemx
