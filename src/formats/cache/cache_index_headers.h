#pragma once
// The DCACHE4.URL headers the loader accepts; a newer version is one more entry.
#include "formats/tagged_record.h"

namespace kemx {

inline constexpr AcceptedFileHeader kAcceptedCacheIndexHeaders[] = {
    {kVisitedLinksHeaderFields},
};

}  // namespace kemx
