#pragma once
// The data of the private clipboard formats "CF_KMXVLCAGH" and "CF_KEMCOOKIE":
// a total length and a record count (32-bit little-endian), then the records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/clipboard_format_names.h"
#include "formats/kind_traits.h"
#include "shell/byte_reader.h"
#include "shell/doc_kind.h"

namespace kemx {

// Cookies travel in their own format; every other kind in the record format.
inline const char* ClipboardFormatNameOf(DocKind kind) { return TraitsOf(kind).clipboardFormatName; }

// The block with its trailing zero byte.
std::string BuildClipboardBlock(const std::vector<std::string>& records);

struct ClipboardBlockView {
  ByteSpan data;  // the block up to its total length
  uint32_t recordCount = 0;
};

// Nothing when the total length is below 12 or beyond the bytes held.
std::optional<ClipboardBlockView> ReadClipboardBlock(ByteSpan block);

}  // namespace kemx
