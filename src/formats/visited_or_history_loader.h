#pragma once
// Reads VLINK4.DAT or GLOBAL.DAT whole, checks and counts its records. The
// file is never changed; messages name `fileTitle` (the no-lines message the
// full path).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/loaded_document.h"

namespace kemx {

// Smallest file that can hold a record.
inline constexpr uint64_t kMinVisitedOrHistorySize = 14;

LoadResult LoadVisitedOrHistory(const std::filesystem::path& path, bool isGlobalHistory,
                                std::string_view fileTitle);

// The checks and counts on bytes already read (`bytes` is the file without
// the terminating zero, which the image gets here). `pathText` is the full
// path of the no-lines message.
LoadResult CheckVisitedOrHistory(std::vector<uint8_t> bytes, bool isGlobalHistory, std::string_view fileTitle,
                                 std::string_view pathText, FileTime fileTime);

// The read error at `offset`, shown "%s ファイルの読み込みエラー @ 0x1f" with the
// title in place of %s; an offset of 0 is written "0", as printf's "%#lx" does.
Error ReadErrorAt(std::string_view fileTitle, uint32_t offset);

}  // namespace kemx
