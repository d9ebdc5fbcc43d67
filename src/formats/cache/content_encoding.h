#pragma once
// Bodies that the cache stores as received, compressed by their content
// encoding, and their inflation.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "shell/byte_reader.h"

namespace kemx {

enum class ContentEncoding : uint8_t { None = 0, Gzip = 1, Deflate = 2 };

// "gzip" (or "x-gzip") and "deflate", without regard to case; anything else is None.
ContentEncoding ContentEncodingNamed(std::string_view name);

// Inflates as much of the start of `body` as fits `out`, `body` being the
// whole body or only its first bytes; nothing when it does not inflate
// to at least one byte.
std::optional<size_t> InflateHead(ByteSpan body, ContentEncoding encoding, std::span<uint8_t> out);

// Inflates the whole `body`, handing the bytes to `sink` piece by piece;
// false when the data is not of the encoding, ends early, or the sink refuses.
using InflatedSink = std::function<bool(ByteSpan piece)>;
bool InflateBody(ByteSpan body, ContentEncoding encoding, const InflatedSink& sink);

}  // namespace kemx
