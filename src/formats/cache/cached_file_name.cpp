#include "formats/cache/cached_file_name.h"

namespace kemx {

bool IsSafeCachedFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Without separators the name is its only path component, so the ".."
  // test above covers every ".." component.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace kemx
