#pragma once
// Rows of a visited-links image (a raw VLINK4.DAT): 訪問日, 分類, サイト, アンカー.
#include "formats/format_context.h"
#include "formats/row_formatter.h"

namespace kemx {

class VisitedLinksFormatter final : public RowFormatter {
 public:
  explicit VisitedLinksFormatter(const FormatContext& context) : context_(context) {}

  DocKind Kind() const override { return DocKind::VL; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const override;
  void ColumnViews(ByteSpan image, uint32_t recordOffset,
                   std::span<std::optional<std::string_view>> views) const override;
  bool HasNumericKey(int column) const override { return column == 1; }
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const override;
  std::optional<int64_t> ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const override;
  bool ConvertsColumn(int column) const override { return context_.Converting() && (column == 3 || column == 4); }
  std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const override;

 private:
  const FormatContext& context_;
};

}  // namespace kemx
