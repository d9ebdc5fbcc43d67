#pragma once
// A file that several cache entries share: 'Z', a slot count n, n times
// (slot id, 16-bit big-endian length), then the bodies in table order,
// covering the file exactly.
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

struct ContainerSlot {
  uint8_t id = 0;
  size_t offset = 0;  // of the body, from the start of the file
  size_t length = 0;
};

// The largest file that can be a container: 255 slots of 65535 bytes.
inline constexpr size_t kMaxContainerSize = 2 + 255 * 3 + 255 * size_t{65535};

// The slots of a whole container file; nothing when the bytes are not one.
std::optional<std::vector<ContainerSlot>> ReadContainerSlots(ByteSpan file);

// The slot `id` of `slots` (the first one when an id repeats); nullptr when none has it.
const ContainerSlot* FindContainerSlot(const std::vector<ContainerSlot>& slots, uint8_t id);

}  // namespace kemx
