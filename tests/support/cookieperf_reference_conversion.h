#pragma once
// The first, straightforward Opera cookie conversion, kept frozen so that the
// faster one can be compared with it byte for byte on many inputs.
#include <string_view>

#include "formats/cookies/cookie_conversion.h"
#include "shell/byte_reader.h"

namespace kemx::test {

CookieConversion ReferenceOperaConversion(ByteSpan file, std::string_view fileTitle);

}  // namespace kemx::test
