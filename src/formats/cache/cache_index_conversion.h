#pragma once
// The walk over the records of a cache index and their conversion into the
// flat cache records of the image, followed by the unindexed files.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "formats/cache/cache_file_list.h"
#include "shell/byte_reader.h"
#include "shell/progress.h"

namespace kemx {

// Offset of the first record, after the 12-byte file header.
inline constexpr size_t kCacheIndexFirstRecord = 12;

struct CacheConversion {
  std::vector<uint8_t> image;  // the records back to back, nothing after them
  uint32_t count = 0;
  bool cancelled = false;  // the user asked to stop; `image` is incomplete
  bool tooLarge = false;   // the image would not fit 28-bit offsets
};

// Whether `index` (a whole index file) is of the browser's later versions:
// its first record is 0x40, its cached files lie in subfolders, and its
// entries may hold their bodies or share files.
bool IsLaterCacheLayout(ByteSpan index);

// Walks `index` (a whole index file whose header was checked) from its first
// record on. Records name files of `folder` listed in `files`; each entry
// taken by a record is marked used, and the unused ones follow as unindexed
// records. With `checkCacheFiles` the first bytes of each file refine its type.
CacheConversion ConvertCacheIndex(ByteSpan index, const std::filesystem::path& folder, CacheFileList& files,
                                  bool checkCacheFiles, ProgressPort& progress);

}  // namespace kemx
