#pragma once
// The code page that a font character set stands for: the display decoding
// of cell bytes and the UTF-8 conversion chosen with a font both follow it.
#include <string_view>

namespace kemx {

inline constexpr int kJapaneseCharset = 128;

// "932" for 128, "1252" for 0, …; a character set not in the fixed table of
// 15 entries gives the first entry, "1252".
std::string_view CharsetCodePage(int charset);

}  // namespace kemx
