#pragma once
// The text and caption of a record detail window.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/row_formatter.h"

namespace kemx {

// The detail text lives in a block of this size that ends with a zero byte.
inline constexpr size_t kRecordDetailBlockSize = 6144;

// For each column: its title, ": ", its text and CR LF; cut where the block
// ends, never inside a double-byte character. Titles and texts are code page bytes.
std::string RecordDetailText(std::span<const std::string_view> titles, std::span<const std::string> texts);

// The same for one record, with the kind's column titles and the formatter's
// texts, then the fields no column shows; a column the formatter has no text
// for shows none.
std::string RecordDetailTextOf(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset);

// "%s  行 %ld": the part of the list window's title after its last path
// separator (the whole title when it has none) and the 1-based row. UTF-8.
std::string RecordDetailCaption(std::string_view listTitle, int64_t row);

}  // namespace kemx
