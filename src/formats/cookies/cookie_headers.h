#pragma once
// The COOKIES4.DAT headers the loader accepts; a newer version is one more entry.
#include "formats/tagged_record.h"

namespace kemx {

inline constexpr FileHeaderFields kAcceptedCookieHeaders[] = {
    kCookieHeaderFields,
};

}  // namespace kemx
