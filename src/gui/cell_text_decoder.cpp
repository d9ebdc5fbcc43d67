#include "cell_text_decoder.h"

#include "shell/charset_code_page.h"

namespace kemx {

CellTextDecoder::CellTextDecoder(int charset) { SetCharset(charset); }

void CellTextDecoder::SetCharset(int charset) { decoder_ = std::make_unique<CodePageDecoder>(CharsetCodePage(charset)); }

QString CellTextDecoder::Decode(std::string_view bytes) const {
  const std::string text = decoder_->ToUtf8(bytes);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kemx
