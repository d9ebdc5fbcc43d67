#pragma once
// The cookies.txt import as it stood before it was made faster, written the
// plain way and kept frozen so that the faster one can be compared with it
// byte for byte on many inputs.
#include <cstddef>
#include <string_view>

#include "formats/cookies/cookie_conversion.h"
#include "shell/byte_reader.h"
#include "shell/date_time.h"

namespace kemx::test {

CookieConversion ReferenceNetscapeImport(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                         const NormalizedTimeZone& zone);

}  // namespace kemx::test
