#pragma once
// The row formatter of cache windows: eight columns over one record of the
// converted cache image.
#include <string>

#include "formats/cache/cache_record.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"

namespace kemx {

// What the file name column shows for where a record's body is: the file's
// path below the cache folder, with "#" and the slot for a shared file, or
// kInlineBodyMarker for a body held in the index.
std::string BodyPlaceText(const CacheRecordView& record);

class CacheFormatter final : public RowFormatter {
 public:
  // Keeps a reference to `context`, which must outlive the formatter.
  explicit CacheFormatter(const FormatContext& context) : context_(context) {}

  DocKind Kind() const override { return DocKind::Ca; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const override;
  bool HasNumericKey(int column) const override;
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const override;
  std::optional<int64_t> ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const override;
  // Nothing when the three strings with their length words pass 7153 bytes.
  std::optional<uint32_t> RecordLength(ByteSpan image, uint32_t recordOffset) const override;
  bool ConvertsColumn(int column) const override { return context_.Converting() && column == 8; }
  std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const override;

 private:
  const FormatContext& context_;
};

}  // namespace kemx
