#pragma once
// The index rule of the global history.
#include "formats/index_rules.h"

namespace kemx {

std::optional<RecordOffsets> GlobalHistoryIndex(ByteSpan image, ByteSpan data, uint32_t count,
                                                const RowFormatter& formatter);

}  // namespace kemx
