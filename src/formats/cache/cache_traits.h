#pragma once
// The cache, DCACHE4.URL and the cached files of its folder.
#include "formats/kind_traits.h"

namespace kemx {

extern const KindTraits kCacheTraits;

}  // namespace kemx
