#pragma once
// Builds a window's RecordIndex from a loaded image, and finds whether a
// global history lists its visits oldest-first or newest-first.
#include <cstdint>
#include <optional>

#include "formats/row_formatter.h"
#include "document/record_index.h"

namespace kemx {

// `size` data bytes of `image` hold `count` records. Nothing when the walk
// does not find exactly `count` records inside `size` bytes, or when the
// formatter has no answer (Co, Ca: the record length).
std::optional<RecordIndex> BuildRecordIndex(DocKind kind, ByteSpan image, uint32_t size, uint32_t count,
                                            const RowFormatter& formatter);

// +1 when the times of column 1 mostly rise in row order, else -1; 0 when
// the formatter has no answer (the caller reports lack of memory).
int HistoryOrder(const RecordIndex& index, uint32_t count, ByteSpan image, const RowFormatter& formatter);

}  // namespace kemx
