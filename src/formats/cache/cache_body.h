#pragma once
// The body of a cache record, wherever it is: its own file, a slot of a
// shared file, or the record itself.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "formats/cache/cache_record.h"

namespace kemx {

// The whole file at `path` when it is a regular file of at most `maxSize` bytes.
std::optional<std::vector<uint8_t>> ReadSmallFile(const std::filesystem::path& path, uint64_t maxSize);

// The body's bytes as stored, `folder` being the cache folder; nothing when
// the record's file is not there, is not a container holding its slot, or
// its name would reach outside the folder.
std::optional<std::vector<uint8_t>> ReadStoredBody(const std::filesystem::path& folder, const CacheRecordView& record);

// The body as it was sent before its content encoding: inflated, or the
// stored bytes when it has no encoding or does not inflate.
std::vector<uint8_t> DecodedBody(std::vector<uint8_t> stored, ContentEncoding encoding);

}  // namespace kemx
