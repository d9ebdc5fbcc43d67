#pragma once
// The COOKIES4.DAT headers the loader accepts; a newer version is one more entry.
#include "formats/tagged_record.h"

namespace kemx {

// Application version 2.0, and its minor versions: the browser's later
// versions write 2.1 (8-byte times, 4-byte domain settings), which reading
// integer fields by their length serves alike.
inline constexpr AcceptedFileHeader kAcceptedCookieHeaders[] = {
    {kCookieHeaderFields, ApplicationVersions::AnyMinor},
};

}  // namespace kemx
