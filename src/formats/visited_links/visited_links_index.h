#pragma once
// The index rule of visited links.
#include "formats/index_rules.h"

namespace kemx {

std::optional<RecordOffsets> VisitedLinksIndex(ByteSpan image, ByteSpan data, uint32_t count,
                                               const RowFormatter& formatter);

}  // namespace kemx
