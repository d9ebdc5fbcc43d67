// A shared cache file's slot table and the inflating type check on arbitrary
// bytes: every slot lies inside the file, and inflation never writes past
// its buffer nor loops.
#include <cstdint>
#include <vector>

#include "formats/cache/cache_container.h"
#include "formats/cache/content_encoding.h"
#include "formats/cache/file_signature.h"
#include "formats/cache/viewable_type.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kemx::ByteSpan bytes(data, size);
  if (const std::optional<std::vector<kemx::ContainerSlot>> slots = kemx::ReadContainerSlots(bytes)) {
    for (const kemx::ContainerSlot& slot : *slots)
      if (slot.offset > size || slot.length > size - slot.offset) __builtin_trap();
    if (!slots->empty() && kemx::FindContainerSlot(*slots, (*slots)[0].id) != &(*slots)[0]) __builtin_trap();
  }

  // The first byte picks the encoding; the rest is the body.
  if (size == 0) return 0;
  const auto encoding = static_cast<kemx::ContentEncoding>(data[0] % 3);
  const kemx::ByteSpan body = bytes.subspan(1);
  std::array<uint8_t, kemx::kFileHeadSize> head{};
  const std::optional<size_t> inflated = kemx::InflateHead(body, encoding, head);
  if (inflated && (*inflated == 0 || *inflated > head.size())) __builtin_trap();
  const kemx::ByteSpan checked = inflated ? kemx::ByteSpan(head.data(), *inflated) : body;
  kemx::ConfirmedFileType("tmp", checked);
  kemx::ViewableType("", checked);
  size_t total = 0;
  kemx::InflateBody(body, encoding, [&total](kemx::ByteSpan piece) {
    total += piece.size();
    return total < (size_t{16} << 20);  // a bomb is cut off by its sink
  });
  return 0;
}
