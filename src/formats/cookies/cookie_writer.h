#pragma once
// Merges the self-contained records of a cookie image back into the nested
// layout of COOKIES4.DAT: a run of cookies under the same domain and path
// headers gets those headers once.
#include <cstdint>
#include <filesystem>

#include "shell/byte_reader.h"
#include "shell/result.h"

namespace kemx {

// Reads `image` from byte 12 up to `limit` (the end offset + 2). The target is
// replaced only after a complete write; a chain deeper than 32 headers is refused.
// Errors: ReadErrorAt ("Memory" and the position of a byte that starts no
// record), or WriteError without an argument (the caller names the file).
Result<Done> WriteCookieFile(const std::filesystem::path& path, ByteSpan image, uint32_t limit);

}  // namespace kemx
