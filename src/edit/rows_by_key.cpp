#include "edit/rows_by_key.h"

namespace kemx {

namespace {

// At most half of the slots are used, so that probes stay short.
size_t SlotsFor(size_t rows) {
  size_t slots = 16;
  while (slots < 2 * rows) slots *= 2;
  return slots;
}

}  // namespace

RowsByKey::RowsByKey(size_t expectedRows) : slots_(SlotsFor(expectedRows)), mask_(slots_.size() - 1) {}

void RowsByKey::Add(uint32_t hash, uint32_t row) {
  if (NeedsGrowth()) Grow();
  size_t slot = hash & mask_;
  while (slots_[slot].row != kEmpty) slot = (slot + 1) & mask_;
  slots_[slot] = {hash, row};
  ++used_;
}

void RowsByKey::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  used_ = 0;
  for (const Slot& entry : old)
    if (entry.row != kEmpty) Add(entry.hash, entry.row);
}

}  // namespace kemx
