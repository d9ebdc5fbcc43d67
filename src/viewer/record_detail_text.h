#pragma once
// The text and caption of a record detail window.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/row_formatter.h"
#include "viewer/text_encoding.h"

namespace kemx {

// The detail text lives in a block of this size that ends with a zero byte.
inline constexpr size_t kRecordDetailBlockSize = 6144;

// For each column: its title, ": ", its text and CR LF; cut where the block
// ends, never inside a character. Titles and texts are bytes of `encoding`.
std::string RecordDetailText(std::span<const std::string_view> titles, std::span<const std::string> texts,
                             TextEncoding encoding);

// What a record's details list: the kind's column titles with the
// formatter's texts (a column it has no text for shows none), then the
// fields that no column shows. Field n - 1 is column n.
struct RecordDetailFields {
  std::vector<std::string_view> titles;  // code page 932
  std::vector<std::string> texts;
};

RecordDetailFields DetailFieldsOf(const RowFormatter& formatter, ByteSpan image, uint32_t recordOffset);

inline constexpr const char* kRecordDetailCaption = "%%s  行 %s";

// "%s  行 %ld": the part of the list window's title after its last path
// separator (the whole title when it has none) and the 1-based row. UTF-8.
std::string RecordDetailCaption(std::string_view listTitle, int64_t row);

}  // namespace kemx
