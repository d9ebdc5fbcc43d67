#pragma once
// Builders for caches of the browser's later versions, from the observed
// layout: a leading 0x40 record, entries whose body is in a file of a g_
// subfolder, inline (0x50) or in a slot (0x51) of a shared file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/cache_builder.h"

namespace kemx::test {

struct LaterEntry {
  std::string url;
  std::optional<std::string> name;  // 0x0D
  std::optional<uint8_t> slot;      // 0x51
  std::optional<std::string> inlineBody;  // 0x50
  std::optional<std::string> mime;
  std::optional<std::string> encoding;  // 0x20 inside the 0x10 group
  uint32_t time1 = 0;   // 0x04, 4 bytes
  uint64_t time2 = 0;   // 0x05, 8 bytes
  uint64_t size = 0;    // 0x08, 8 bytes
};

// A whole index: header, 0x40 "0002Y", then one 0x01 record per entry, each
// also with an 8-byte 0x16 expiry at the top level, a 4-byte 0x07 and a 0x8F flag.
Bytes LaterIndex(const std::vector<LaterEntry>& entries);

// A shared file: 'Z', the count, (id, 16-bit length) per slot, then the bodies.
std::string ContainerFile(const std::vector<std::pair<uint8_t, std::string>>& slots);

// `text` compressed as a gzip member, or as zlib data ("deflate").
std::string Gzip(std::string_view text);
std::string ZlibDeflate(std::string_view text);

}  // namespace kemx::test
