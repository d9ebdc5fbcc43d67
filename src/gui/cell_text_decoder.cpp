#include "cell_text_decoder.h"

#include <algorithm>

#include "shell/charset_code_page.h"
#include "shell/utf8_text.h"

namespace kemx {

CellTextDecoder::CellTextDecoder(int charset, bool unicodeDisplay) : unicodeDisplay_(unicodeDisplay) {
  SetCharset(charset);
}

void CellTextDecoder::SetCharset(int charset) { decoder_ = std::make_unique<CodePageDecoder>(CharsetCodePage(charset)); }

QString CellTextDecoder::Decode(std::string_view bytes) const {
  const std::string text = decoder_->ToUtf8(bytes);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool CellTextDecoder::ShowsAsUnicode(std::string_view bytes, bool converted) const {
  return CellIsUnicode(bytes, converted, unicodeDisplay_);
}

QString CellTextDecoder::DecodeCell(std::string_view bytes, bool converted) const {
  if (ShowsAsUnicode(bytes, converted)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return Decode(bytes);
}

}  // namespace kemx
