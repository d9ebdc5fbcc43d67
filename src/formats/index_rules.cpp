#include "formats/index_rules.h"

namespace kemx {

// Records measured by the formatter; a length of 0 or one that leaves the
// data would loop or leave the image, so it fails the build.
std::optional<RecordOffsets> MeasuredIndex(ByteSpan image, ByteSpan data, uint32_t firstRecord, uint32_t count,
                                           const RowFormatter& formatter) {
  RecordOffsets index;
  index.reserve(size_t{count} + 1);
  size_t offset = firstRecord;
  for (uint32_t i = 0; i < count; ++i) {
    if (offset >= data.size()) return std::nullopt;
    const std::optional<uint32_t> length = formatter.RecordLength(image, static_cast<uint32_t>(offset));
    if (!length || *length == 0 || *length > data.size() - offset) return std::nullopt;
    index.push_back(static_cast<uint32_t>(offset));
    offset += *length;
  }
  index.push_back(static_cast<uint32_t>(offset));
  return index;
}

}  // namespace kemx
