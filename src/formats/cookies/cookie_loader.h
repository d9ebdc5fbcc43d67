#pragma once
// The cookie loader: COOKIES4.DAT, or a Netscape cookie text file when the
// file title's extension is "txt", into a converted cookie image of
// self-contained records (header, records, and 0xFF after an Opera file).
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/byte_reader.h"
#include "shell/date_time.h"

namespace kemx {

// Result 1 with the document, or 0 with the reason in the messages. A bad
// line of a Netscape file keeps the cookies before it: result 1 with the
// read-error message. `zone` shifts imported expiry times.
LoadResult LoadCookies(const std::filesystem::path& path, std::string_view fileTitle, const NormalizedTimeZone& zone);

// The same on the bytes of a whole file (no file time).
LoadResult ConvertCookies(ByteSpan bytes, std::string_view fileTitle, const NormalizedTimeZone& zone);

}  // namespace kemx
