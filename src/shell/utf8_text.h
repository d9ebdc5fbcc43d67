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

}  // namespace kemx
