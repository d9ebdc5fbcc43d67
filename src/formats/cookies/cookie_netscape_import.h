#pragma once
// A Netscape cookies.txt into the records of a converted cookie image.
#include <optional>

#include "formats/cookies/cookie_conversion.h"
#include "shell/byte_reader.h"
#include "shell/date_time.h"

namespace kemx {

inline constexpr uint32_t kMaxImportedCookies = 600;

// The first data byte: comment lines ("#", ended within 250 bytes) and blank
// lines skipped within the first 5000 bytes, at least 20 of which must
// remain from it. Nothing when the file holds no such line.
std::optional<size_t> FindNetscapeDataStart(ByteSpan file);

// Imports from `dataStart` on. A bad line stops the import with the read
// error at the offending field's offset and keeps the cookies before it: the
// import still succeeds (it fails only when the image could not grow). The
// records are then put in ascending order of their location texts, stably.
CookieConversion ImportNetscapeCookies(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                       const NormalizedTimeZone& zone);

// The stored expiry of an expiry field's digits, shifted by the zone.
uint32_t ImportedExpiry(std::string_view digits, const NormalizedTimeZone& zone);

}  // namespace kemx
