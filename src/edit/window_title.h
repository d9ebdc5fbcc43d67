#pragma once
// The title of a list window made from a path: whole up to 40 bytes, else the
// first three bytes, "..", and the last 35 bytes.
#include <string>
#include <string_view>

namespace kemx {

std::string ShortenedTitle(std::string_view source);

}  // namespace kemx
