#pragma once
// The key change of a click on a column's header cell: the same column again
// reverses the direction, another column sorts by it ascending and keeps the
// old key as the second level. The header shows the key's column and direction.
#include "document/record_index.h"

namespace kemx {

// `column` is 0-based; the window then sorts by `sortKey`.
void ApplyHeaderClick(SortKey& sortKey, SortKey& previousSortKey, SortKey fileOrderKey, int column);

enum class SortIndicator { None, Ascending, Descending };

// What the header cell of `column` (0-based) shows of `sortKey`: the sort
// column its direction, every other column (and every column in file order) nothing.
SortIndicator SortIndicatorOf(SortKey sortKey, int column);

}  // namespace kemx
