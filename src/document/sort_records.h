#pragma once
// Orders the rows of a list window by a SortKey: stable in both directions,
// permuting index entries (flag bits travel with them), never the image.
#include "formats/row_formatter.h"
#include "document/record_index.h"
#include "shell/progress.h"
#include "shell/result.h"

namespace kemx {

// Sorts entries 0 .. recordCount - 1 of `index` (the end entry stays). The
// formatter is that of the key's kind. Errors: Interrupted (a key press or
// Cancel; the index stays a permutation), OutOfMemory (the formatter gave no
// answer).
Result<Done> SortRecords(RecordIndex& index, uint32_t recordCount, ByteSpan image, SortKey key,
                const RowFormatter& formatter, ProgressPort& progress);

}  // namespace kemx
