#pragma once
// The data of the private clipboard formats "CF_KMXVLCAGH" and "CF_KEMCOOKIE":
// a total length and a record count (32-bit little-endian), then the records,
// then, where the records' forms have no room for all they hold (the fourth
// line of a four-line global history), their appendices: "KMX+" and for each
// record a 16-bit big-endian length and the bytes. Readers of the format stop
// after the records and never meet the appendices.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/record_index.h"
#include "formats/clipboard_format_names.h"
#include "formats/kind_traits.h"
#include "formats/row_formatter.h"
#include "shell/byte_reader.h"
#include "shell/doc_kind.h"

namespace kemx {

// Cookies travel in their own format; every other kind in the record format.
inline const char* ClipboardFormatNameOf(DocKind kind) { return TraitsOf(kind).clipboardFormatName; }

// The block with its trailing zero byte; `appendices` is empty or holds one per record.
std::string BuildClipboardBlock(const std::vector<std::string>& records,
                                const std::vector<std::string>& appendices = {});

// The block of the rows of `index` (all, or the selected ones) in index
// order, with the formatter's clipboard forms and appendices; a record
// without a form is left out.
enum class RowChoice { All, Selected };
std::string ClipboardBlockOf(const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count,
                             RowChoice rows);

struct ClipboardBlockView {
  ByteSpan data;  // the block up to its total length
  uint32_t recordCount = 0;
};

// Nothing when the total length is below 12 or beyond the bytes held.
std::optional<ClipboardBlockView> ReadClipboardBlock(ByteSpan block);

// The appendices after the records, which end at `recordsEnd`: one per
// record; nothing when the block has none or they do not fit in it.
std::optional<std::vector<ByteSpan>> ReadClipboardAppendices(const ClipboardBlockView& block, size_t recordsEnd);

}  // namespace kemx
