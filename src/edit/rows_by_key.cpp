#include "edit/rows_by_key.h"

#include <cstring>

namespace kemx {

namespace {

size_t SlotsFor(size_t rows) {
  size_t slots = 16;
  while (slots < 2 * rows) slots *= 2;
  return slots;
}

uint64_t RotateLeft(uint64_t value, int bits) { return value << bits | value >> (64 - bits); }

uint64_t Mix(uint64_t value) {
  value ^= value >> 32;
  value *= 0xD6E8FEB86659FD93ULL;
  return value ^ (value >> 32);
}

}  // namespace

RowsByKey::RowsByKey(size_t expectedRows) : slots_(SlotsFor(expectedRows)), mask_(slots_.size() - 1) {}

uint32_t RowsByKey::Hash(ByteSpan key) {
  // Eight bytes at a time: keys are URLs of some dozens of bytes. The last
  // eight bytes are read once more, overlapping, in place of a byte loop.
  const auto load = [&](size_t at) {
    uint64_t chunk;
    std::memcpy(&chunk, key.data() + at, 8);
    return chunk;
  };
  uint64_t hash = key.size() * 0x9E3779B97F4A7C15ULL;
  uint64_t tail = 0;
  if (key.size() >= 8) {
    for (size_t at = 0; key.size() - at >= 8; at += 8) hash = (RotateLeft(hash, 5) ^ load(at)) * 0x9E3779B97F4A7C15ULL;
    tail = load(key.size() - 8);
  } else {
    for (uint8_t byte : key) tail = tail << 8 | byte;
  }
  return static_cast<uint32_t>(Mix(hash ^ tail ^ 0xFF));
}

void RowsByKey::Add(uint32_t hash, uint32_t row) {
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<Slot> old(SlotsFor(used_ + 1) * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& entry : old)
      if (entry.row != kEmpty) Place(entry);
  }
  Place({hash, row});
  ++used_;
}

void RowsByKey::Place(Slot entry) {
  size_t slot = entry.hash & mask_;
  while (slots_[slot].row != kEmpty) slot = (slot + 1) & mask_;
  slots_[slot] = entry;
}

}  // namespace kemx
