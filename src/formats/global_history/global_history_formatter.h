#pragma once
// Rows of a global-history image (the GLOBAL.DAT text, three lines a record):
// 更新日, タイトル, 分類, サイト.
#include "formats/format_context.h"
#include "formats/row_formatter.h"

namespace kemx {

class GlobalHistoryFormatter final : public RowFormatter {
 public:
  explicit GlobalHistoryFormatter(const FormatContext& context) : context_(context) {}

  DocKind Kind() const override { return DocKind::GH; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const override;
  bool HasNumericKey(int column) const override { return column == 1; }
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const override;
  bool ConvertsColumn(int column) const override { return context_.Converting() && (column == 2 || column == 4); }
  std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const override;

 private:
  const FormatContext& context_;
};

}  // namespace kemx
