#pragma once
// The VLINK4.DAT headers the loader accepts; a newer version is one more entry.
#include "formats/tagged_record.h"

namespace kemx {

inline constexpr AcceptedFileHeader kAcceptedVisitedLinksHeaders[] = {
    {kVisitedLinksHeaderFields},
};

}  // namespace kemx
