#include "formats/kind_tables.h"

#include "formats/kind_traits.h"

namespace kemx {

const KindTable& KindTableOf(DocKind kind) { return TraitsOf(kind).columns; }

}  // namespace kemx
