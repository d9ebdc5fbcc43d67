#pragma once
// Where document bytes become QString: decoded with the code page that the
// display font's character set selects (CharsetCodePage), and a cell's text
// that the formatter left unconverted as Unicode where it is UTF-8, when the
// Unicode display is on. The bytes themselves never change.
#include <QString>
#include <memory>
#include <string_view>

#include "shell/code_page_decoder.h"

namespace kemx {

class CellTextDecoder {
 public:
  explicit CellTextDecoder(int charset = 128, bool unicodeDisplay = false);

  void SetCharset(int charset);
  void SetUnicodeDisplay(bool on) { unicodeDisplay_ = on; }
  std::string_view CodePage() const { return decoder_->CodePage(); }

  // With the code page; bytes that it cannot decode become U+FFFD, one per byte.
  QString Decode(std::string_view bytes) const;

  // Whether a cell's text shows as Unicode: the display is on, the formatter
  // did not convert it (`converted`), and it is UTF-8 with more than ASCII.
  bool ShowsAsUnicode(std::string_view bytes, bool converted) const;
  // A cell's text, decided for this text alone.
  QString DecodeCell(std::string_view bytes, bool converted) const;

 private:
  std::unique_ptr<CodePageDecoder> decoder_;
  bool unicodeDisplay_;
};

}  // namespace kemx
