#pragma once
// The width a cookie file's times are written in, by its header: the
// browser's later versions (application version 0x2001 on) write 8 bytes,
// the earlier ones 4.
#include <cstddef>
#include <optional>

#include "formats/tagged_record.h"

namespace kemx {

inline constexpr size_t kNarrowCookieTimeSize = 4;
inline constexpr size_t kWideCookieTimeSize = 8;

// `image` starts with the file's header, as a cookie file and its image do.
inline size_t CookieTimeSizeOf(ByteSpan image) {
  const std::optional<FileHeaderFields> header = ReadFileHeader(image);
  const bool later = header && header->applicationVersion > kCookieHeaderFields.applicationVersion;
  return later ? kWideCookieTimeSize : kNarrowCookieTimeSize;
}

}  // namespace kemx
