#pragma once
// COOKIES4.DAT (nested domain and path levels) into self-contained records:
// each record repeats the headers that enclose its cookie and closes them.
#include "formats/cookies/cookie_conversion.h"
#include "shell/byte_reader.h"

namespace kemx {

// `file` is the whole file, its 12-byte cookie header included. A truncated
// item, an item of another kind or a nesting beyond 32 levels is a read
// error at that item's offset, and the conversion fails.
CookieConversion ConvertOperaCookies(ByteSpan file, std::string_view fileTitle);

}  // namespace kemx
