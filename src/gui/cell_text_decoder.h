#pragma once
// Where document bytes become QString: decoded with the code page that the
// display font's character set selects (CharsetCodePage).
#include <QString>
#include <memory>
#include <string_view>

#include "shell/code_page_decoder.h"

namespace kemx {

class CellTextDecoder {
 public:
  explicit CellTextDecoder(int charset = 128);

  void SetCharset(int charset);
  std::string_view CodePage() const { return decoder_->CodePage(); }

  // Bytes that the code page cannot decode become U+FFFD, one per byte.
  QString Decode(std::string_view bytes) const;

 private:
  std::unique_ptr<CodePageDecoder> decoder_;
};

}  // namespace kemx
