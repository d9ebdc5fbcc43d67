#pragma once
// A pasted cookie's times in the width of the window's file, so that a file
// keeps the layout its browser version writes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/cookies/cookie_record.h"

namespace kemx {

// The cookie entry (its item and the end markers after it) with its expiry
// and last-used fields rewritten in `timeSize` bytes (4 or 8); every other
// field and flag stays as it is. A time too large for 4 bytes becomes
// 2^32 - 1, the latest a 4-byte time holds. Nothing when no field changes,
// or when the item would outgrow its 16-bit length.
std::optional<std::vector<uint8_t>> CookieWithTimeSize(const CookieEntry& cookie, size_t timeSize);

}  // namespace kemx
