#pragma once
// A Netscape cookies.txt into the records of a converted cookie image.
#include <optional>

#include "formats/cookies/cookie_conversion.h"
#include "formats/cookies/library_local_time.h"
#include "shell/byte_reader.h"
#include "shell/date_time.h"

namespace kemx {

// The first data byte: comment lines ("#" but not "#HttpOnly_", ended within
// 250 bytes) and blank lines skipped within the first 5000 bytes, at least 20
// of which must remain from it. Nothing when the file holds no such line.
std::optional<size_t> FindNetscapeDataStart(ByteSpan file);

// Imports the lines from `dataStart` on, skipping comment and empty lines
// anywhere; a "#HttpOnly_" line is a cookie marked HttpOnly. Lines that
// cannot be converted are skipped, and one read error at the end names the
// first one's offset: the import still succeeds (it fails only when a line
// does not fit under the image limit). The records are in ascending order
// of their location texts, stably.
CookieConversion ImportNetscapeCookies(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                       const NormalizedTimeZone& zone);

// The stored expiry of an expiry field's leading digits, shifted by the zone
// (`localTime` when the zone is the library's).
uint32_t ImportedExpiry(std::string_view digits, const NormalizedTimeZone& zone, LibraryLocalTime& localTime);

}  // namespace kemx
