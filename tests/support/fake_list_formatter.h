#pragma once
// A row formatter over a made-up image where record i is the one byte at
// offset i: column texts come from a table (or "r<offset>c<column>"), every
// call is counted, and answers can be made to fail.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "formats/row_formatter.h"
#include "document/list_document.h"

namespace kemx::test {

class FakeListFormatter final : public RowFormatter {
 public:
  explicit FakeListFormatter(DocKind kind = DocKind::VL) : kind_(kind) {}

  std::map<std::pair<uint32_t, int>, std::string> texts;  // (offset, column) -> text
  std::optional<int> failAfter;                           // answer this many calls, then none
  mutable int columnTextCalls = 0;
  int convertedColumn = 0;  // 1-based; 0: none
  std::map<uint32_t, int64_t> times;  // offset -> the time column 1 shows

  DocKind Kind() const override { return kind_; }
  std::optional<std::string> ColumnText(ByteSpan, uint32_t offset, int column) const override;
  bool HasNumericKey(int) const override { return false; }
  std::optional<uint64_t> NumericKey(ByteSpan, uint32_t, int) const override { return std::nullopt; }
  bool ConvertsColumn(int column) const override { return column == convertedColumn; }
  std::optional<int64_t> ColumnTime(ByteSpan, uint32_t offset, int column) const override;
  std::optional<std::string> ClipboardForm(ByteSpan, uint32_t) const override { return std::nullopt; }

 private:
  DocKind kind_;
};

// `count` records of one byte each, indexed in file order.
ListDocument MakeListDocument(DocKind kind, uint32_t count);

}  // namespace kemx::test
