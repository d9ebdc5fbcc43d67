#pragma once
// Rows of a global-history image (text, three or four lines a record):
// 更新日, タイトル, 分類, サイト. The fourth line shows only in the record details.
#include "formats/format_context.h"
#include "formats/global_history/history_layout.h"
#include "formats/row_formatter.h"

namespace kemx {

class GlobalHistoryFormatter final : public RowFormatter {
 public:
  GlobalHistoryFormatter(const FormatContext& context, HistoryLayout layout) : context_(context), layout_(layout) {}

  DocKind Kind() const override { return DocKind::GH; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const override;
  void ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const override;
  void ColumnCells(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                   std::span<std::string_view> cells) const override;
  void ColumnTextSizes(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                       std::span<size_t> sizes) const override;
  void ColumnViews(ByteSpan image, uint32_t recordOffset,
                   std::span<std::optional<std::string_view>> views) const override;
  bool HasNumericKey(int column) const override { return column == 1; }
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const override;
  std::optional<int64_t> ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const override;
  bool ConvertsColumn(int column) const override;
  std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const override;
  int LinesPerRecord() const override { return LinesPerRecordOf(layout_); }
  std::optional<std::string> ClipboardAppendix(ByteSpan image, uint32_t recordOffset) const override;
  std::vector<DetailField> FieldsBeyondColumns(ByteSpan image, uint32_t recordOffset) const override;

 private:
  // The fourth line of a four-line record; nothing in the three-line layout.
  std::optional<std::string> FourthLine(ByteSpan image, uint32_t recordOffset) const;

  const FormatContext& context_;
  HistoryLayout layout_;
};

}  // namespace kemx
