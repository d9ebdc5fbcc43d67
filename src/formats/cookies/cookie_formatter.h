#pragma once
// Rows of a converted cookie image: 有効期限, 使用日, 状態, サイト, クッキー,
// コメント, コメント URL, Rx ドメイン, Rx パス, クッキーポート. Also fed
// clipboard data of other programs: every answer stays inside the given bytes.
#include "formats/cookies/cookie_record.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"

namespace kemx {

class CookieFormatter final : public RowFormatter {
 public:
  explicit CookieFormatter(const FormatContext& context) : context_(context) {}

  DocKind Kind() const override { return DocKind::Co; }
  std::optional<std::string> ColumnText(ByteSpan image, uint32_t recordOffset, int column) const override;
  void ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const override;
  bool HasNumericKey(int column) const override { return column == 1 || column == 2; }
  std::optional<uint64_t> NumericKey(ByteSpan image, uint32_t recordOffset, int column) const override;
  std::optional<int64_t> ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const override;
  // The sum of the entry lengths, in full (never cut to 16 bits); 0 for a
  // record without entries, which callers must not step by.
  std::optional<uint32_t> RecordLength(ByteSpan image, uint32_t recordOffset) const override;
  // The site and the fields after the cookie's name and value.
  bool ConvertsColumn(int column) const override {
    return context_.Converting() && (column == 4 || (column >= 6 && column <= 10));
  }
  std::optional<std::string> ClipboardForm(ByteSpan image, uint32_t recordOffset) const override;
  std::optional<ComparisonText> Comparison(ByteSpan image, uint32_t recordOffset) const override;

 private:
  const FormatContext& context_;
};

}  // namespace kemx
