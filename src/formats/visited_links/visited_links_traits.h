#pragma once
// Visited links, VLINK4.DAT.
#include "formats/kind_traits.h"

namespace kemx {

extern const KindTraits kVisitedLinksTraits;

}  // namespace kemx
