#include "formats/cache/cache_container.h"

namespace kemx {
namespace {

constexpr uint8_t kContainerMark = 0x5A;

}  // namespace

std::optional<std::vector<ContainerSlot>> ReadContainerSlots(ByteSpan file) {
  ByteReader reader(file);
  if (reader.U8() != kContainerMark) return std::nullopt;
  const std::optional<uint8_t> count = reader.U8();
  if (!count) return std::nullopt;
  std::vector<ContainerSlot> slots;
  slots.reserve(*count);
  size_t offset = 2 + size_t{3} * *count;
  for (uint8_t i = 0; i < *count; ++i) {
    const std::optional<uint8_t> id = reader.U8();
    const std::optional<uint16_t> length = reader.U16Be();
    if (!id || !length) return std::nullopt;
    slots.push_back({*id, offset, *length});
    offset += *length;
  }
  if (offset != file.size()) return std::nullopt;
  return slots;
}

const ContainerSlot* FindContainerSlot(const std::vector<ContainerSlot>& slots, uint8_t id) {
  for (const ContainerSlot& slot : slots)
    if (slot.id == id) return &slot;
  return nullptr;
}

}  // namespace kemx
