#include "document/header_click.h"

namespace kemx {

void ApplyHeaderClick(SortKey& sortKey, SortKey& previousSortKey, SortKey fileOrderKey, int column) {
  if (SortColumnOf(sortKey) == column + 1) {
    sortKey = static_cast<SortKey>(sortKey ^ kDescendingBit);
    return;
  }
  previousSortKey = sortKey;
  sortKey = static_cast<SortKey>(fileOrderKey + column + 1);
}

SortIndicator SortIndicatorOf(SortKey sortKey, int column) {
  if (SortColumnOf(sortKey) != column + 1) return SortIndicator::None;
  return IsDescending(sortKey) ? SortIndicator::Descending : SortIndicator::Ascending;
}

}  // namespace kemx
