#pragma once
// The order of texts as CompareTextsIgnoringAsciiCase gives it
// (letters as lower case, ties by the bytes), found by the chunk sort rather than by
// comparing texts: a file's locations share long beginnings (" com
// example ..."), which every comparison would read again.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kemx {

// The indices of `texts` in ascending order of them; equal texts side by
// side, in the order given.
std::vector<uint32_t> TextSortOrder(std::span<const std::string_view> texts);

}  // namespace kemx
