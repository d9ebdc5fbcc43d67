#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kemx {

// Whether a file name taken from a cache index names a file inside the
// cache folder: not empty, no NUL, not absolute, and no component empty,
// "." or "..". Either "/" or "\" separates components (profiles of both
// systems). Deleting, copying and opening rely on it to stay inside that folder.
bool IsSafeCachedFileName(std::string_view name);

// A safe name with "/" between its components; nothing for an unsafe one.
std::optional<std::string> NormalisedCachedFileName(std::string_view name);

}  // namespace kemx
