#pragma once
#include <string_view>

namespace kemx {

// Whether a file name taken from a cache index names a file directly inside
// the cache folder: not empty, no NUL, no '/' or '\\', and not "." or "..".
// Deleting, copying and opening rely on it to stay inside that folder.
bool IsSafeCachedFileName(std::string_view name);

}  // namespace kemx
