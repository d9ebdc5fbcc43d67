#pragma once
// One record of the converted cache image: URL, file name and MIME type,
// each with a big-endian 16-bit length, then time 1, time 2 and the size
// (32-bit little-endian) and a 3-byte file type.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

inline constexpr uint32_t kCacheRecordFixedSize = 15;  // two times, the size and the type

// The text of an unindexed file's URL.
inline constexpr std::string_view kUnindexedUrl = " ?: ?";

struct CacheRecordView {
  ByteSpan url, name, mime;
  uint32_t time1 = 0, time2 = 0, size = 0;
  ByteSpan type;     // 3 bytes, zero-padded
  uint32_t length = 0;  // 6 + U + N + M + 15
};

// The record at `offset`, or nothing when any part of it lies outside `image`.
std::optional<CacheRecordView> ReadCacheRecord(ByteSpan image, uint32_t offset);

using CacheFileType = std::array<uint8_t, 3>;

struct CacheRecordFields {
  std::string_view url, name, mime;
  uint32_t time1 = 0, time2 = 0, size = 0;
  CacheFileType type{};
};

void AppendCacheRecord(std::vector<uint8_t>& image, const CacheRecordFields& fields);

}  // namespace kemx
