#pragma once
// The COOKIES4.DAT headers the loader accepts; a newer version is one more entry.
#include "formats/tagged_record.h"

namespace kemx {

inline constexpr FileHeaderFields kAcceptedCookieHeaders[] = {
    kCookieHeaderFields,
    FileHeaderFields{0x1000, 0x2001, 1, 2},  // the browser's later versions: 8-byte times
};

}  // namespace kemx
