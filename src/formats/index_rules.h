#pragma once
// A kind's index rules: where the records of a loaded image start. A rule
// gives the offsets of `count` records in `data` (the image's data bytes)
// and then the end offset, or nothing when it does not find exactly `count`
// records there.
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/row_formatter.h"
#include "shell/byte_reader.h"

namespace kemx {

using RecordOffsets = std::vector<uint32_t>;

using IndexRule = std::optional<RecordOffsets> (*)(ByteSpan image, ByteSpan data, uint32_t count,
                                                   const RowFormatter& formatter);

// Records from `firstRecord` on, each as long as the formatter measures it
// (the cookie and cache images).
std::optional<RecordOffsets> MeasuredIndex(ByteSpan image, ByteSpan data, uint32_t firstRecord, uint32_t count,
                                           const RowFormatter& formatter);

}  // namespace kemx
