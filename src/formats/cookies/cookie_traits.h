#pragma once
// Cookies, COOKIES4.DAT or a Netscape cookie text file; they travel in their own clipboard format.
#include "formats/kind_traits.h"

namespace kemx {

extern const KindTraits kCookieTraits;

}  // namespace kemx
