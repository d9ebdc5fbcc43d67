#pragma once
// The key change of a click on a column's header cell: the same column again
// reverses the direction, another column sorts by it ascending and keeps the
// old key as the second level.
#include "document/record_index.h"

namespace kemx {

// `column` is 0-based; the window then sorts by `sortKey`.
void ApplyHeaderClick(SortKey& sortKey, SortKey& previousSortKey, SortKey fileOrderKey, int column);

}  // namespace kemx
