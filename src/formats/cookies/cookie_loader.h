#pragma once
// The cookie loader: COOKIES4.DAT, or a Netscape cookie text file when the
// file title's extension is "txt", into a converted cookie image of
// self-contained records (header, records, and 0xFF after an Opera file).
#include <filesystem>
#include <string_view>

#include "formats/loaded_document.h"
#include "shell/byte_reader.h"
#include "shell/date_time.h"
#include "shell/mapped_file.h"

namespace kemx {

// The document, or the error it failed with. A bad line of a Netscape file
// keeps the cookies before it: a document with the read-error notice. `zone`
// shifts imported expiry times.
LoadResult LoadCookies(const std::filesystem::path& path, std::string_view fileTitle, const NormalizedTimeZone& zone);

// The same from a mapped file: an export converts the bytes where they lie.
LoadResult LoadMappedCookies(const MappedFile& file, std::string_view fileTitle, const NormalizedTimeZone& zone);

// The same on the bytes of a whole file (no file time).
LoadResult ConvertCookies(ByteSpan bytes, std::string_view fileTitle, const NormalizedTimeZone& zone);

}  // namespace kemx
