#pragma once
// The cookie rows as they were read before each record was walked once for
// all its cells: every column walked the record again and made its text anew.
// Kept frozen so that the list's cells, sort keys and exported fields can be
// compared with it on many records.
#include <optional>
#include <string>
#include <vector>

#include "export/kind_fields.h"
#include "formats/format_context.h"
#include "shell/byte_reader.h"

namespace kemx::test {

std::optional<std::string> ReferenceCookieColumnText(const FormatContext& context, ByteSpan image,
                                                     uint32_t recordOffset, int column);
std::optional<uint64_t> ReferenceCookieNumericKey(ByteSpan image, uint32_t recordOffset, int column);
std::optional<int64_t> ReferenceCookieColumnTime(ByteSpan image, uint32_t recordOffset, int column);
// The exported fields of the record, in the cookie field table's order.
void ReferenceCookieFieldValues(const RecordSource& source, uint32_t recordOffset, std::vector<FieldValue>& values);

}  // namespace kemx::test
