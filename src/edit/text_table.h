#pragma once
// The plain-text table of copy and save as text: the header line of column
// titles (code page 932) and one line per record, columns padded with blanks
// to the widest text plus one, lines ended by CR LF, the last column never
// padded. No records give no text at all, not even the header.
#include <cstdint>
#include <string>

#include "docs/row_formatter.h"
#include "listwin/record_index.h"

namespace kemx {

// The records in index order; with `selectedOnly` those whose SelectedBit is
// set. A cell the formatter has no text for is empty.
std::string BuildTextTable(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                           bool selectedOnly);

}  // namespace kemx
