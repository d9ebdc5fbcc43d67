#pragma once
// The row orders an edit must restore: it works in file order and sorts back.
#include "document/record_index.h"

namespace kemx {

struct EditOrder {
  SortKey sortKey = 0;          // the current order; 0 = file order
  SortKey previousSortKey = 0;  // the order before it, for the second level
  SortKey fileOrderKey = 0;
};

}  // namespace kemx
