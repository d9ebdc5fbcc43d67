#pragma once
// Converts UTF-8 texts in place to the code page of one table.
#include <string>

#include "formats/code_page_table.h"
#include "formats/format_context.h"

namespace kemx {

class CodePageConverter final : public Utf8Converter {
 public:
  explicit CodePageConverter(CodePageTable table) : table_(std::move(table)) {}

  const CodePageTable& Table() const { return table_; }

  // The text ends at its first zero byte (or its end); bytes from there on
  // are kept as they are. A byte 0x80..0xC1 where a sequence must start ends
  // the conversion: the text is not UTF-8 (Shift-JIS, for one) and the rest
  // stays. A sequence cut by the end becomes "?" and ends the text; one
  // longer than 3 bytes, with a bad continuation, a C1 control or an
  // overlong 3-byte form becomes a single "?". The text never grows.
  void ConvertUtf8(std::string& text) const override;

 private:
  CodePageTable table_;
};

}  // namespace kemx
