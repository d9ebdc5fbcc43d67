#include "cell_text_decoder.h"

#include <iconv.h>

#include <cstring>

#include "shell/charset_code_page.h"

namespace kemx {
namespace {

iconv_t Handle(void* converter) { return static_cast<iconv_t>(converter); }

}  // namespace

CellTextDecoder::CellTextDecoder(int charset) { SetCharset(charset); }

CellTextDecoder::~CellTextDecoder() { Close(); }

void CellTextDecoder::Close() {
  if (converter_) iconv_close(Handle(converter_));
  converter_ = nullptr;
}

void CellTextDecoder::SetCharset(int charset) {
  Close();
  codePage_ = std::string(CharsetCodePage(charset));
  const std::string name = "CP" + codePage_;
  iconv_t handle = iconv_open("UTF-8", name.c_str());
  if (handle != reinterpret_cast<iconv_t>(-1)) converter_ = handle;
}

QString CellTextDecoder::Decode(std::string_view bytes) const {
  if (!converter_) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  iconv(Handle(converter_), nullptr, nullptr, nullptr, nullptr);
  // Each input byte gives at most one character of at most 4 UTF-8 bytes.
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* outPointer = out.data();
  size_t outLeft = out.size();
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  while (inLeft > 0) {
    if (iconv(Handle(converter_), &in, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1)) break;
    if (outLeft < kReplacement.size()) break;
    // An invalid or cut sequence: one replacement character for its first byte.
    std::memcpy(outPointer, kReplacement.data(), kReplacement.size());
    outPointer += kReplacement.size();
    outLeft -= kReplacement.size();
    ++in;
    --inLeft;
    iconv(Handle(converter_), nullptr, nullptr, nullptr, nullptr);
  }
  iconv(Handle(converter_), nullptr, nullptr, &outPointer, &outLeft);  // a character held back for combining
  return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size() - outLeft));
}

}  // namespace kemx
