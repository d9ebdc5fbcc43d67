#pragma once
// Well-formed UTF-8: the shortest form of each code point up to U+10FFFF,
// no surrogates. Texts of the browser's later versions are UTF-8; those of
// the older ones are code page bytes, which almost never pass this check.
#include <cstddef>
#include <string_view>

namespace kemx {

// Length (1 to 4) of the well-formed sequence at `position`; 0 when none starts there.
size_t Utf8SequenceLength(std::string_view text, size_t position);

bool IsValidUtf8(std::string_view text);

// Whether a cell's text is shown (and exported) as Unicode instead of through
// the code page: the Unicode display is on, its formatter did not convert it,
// and it is UTF-8 with more than ASCII (ASCII reads the same either way).
bool CellIsUnicode(std::string_view text, bool converted, bool unicodeDisplay);

}  // namespace kemx
