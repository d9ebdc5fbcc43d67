#pragma once
// The two encodings a text viewer shows: code page 932 (the program's own
// texts, the quick reference, details of old records) and UTF-8 (the details
// of a record with a cell shown as Unicode). Carets, breaks and cuts fall on
// the character boundaries of the text's encoding.
#include <cstddef>
#include <string_view>

namespace kemx {

enum class TextEncoding { ShiftJis, Utf8 };

// Length of the character that starts at `position` (a boundary), 0 at the
// end; a byte that starts no character of the encoding counts as one.
size_t CharacterLength(TextEncoding encoding, std::string_view text, size_t position);

// The longest prefix of `text` of at most `limit` bytes that ends on a boundary.
size_t CharacterBoundaryAtOrBefore(TextEncoding encoding, std::string_view text, size_t limit);

}  // namespace kemx
