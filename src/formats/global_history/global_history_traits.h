#pragma once
// Global history, GLOBAL.DAT: a text file, without a header.
#include "formats/kind_traits.h"

namespace kemx {

extern const KindTraits kGlobalHistoryTraits;

}  // namespace kemx
