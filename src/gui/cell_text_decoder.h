#pragma once
// The one place where document bytes become QString: decoded with the code
// page that the display font's character set selects (CharsetCodePage).
#include <QString>
#include <string>
#include <string_view>

namespace kemx {

class CellTextDecoder {
 public:
  explicit CellTextDecoder(int charset = 128);
  ~CellTextDecoder();
  CellTextDecoder(const CellTextDecoder&) = delete;
  CellTextDecoder& operator=(const CellTextDecoder&) = delete;

  void SetCharset(int charset);
  std::string_view CodePage() const { return codePage_; }

  // Bytes that the code page cannot decode become U+FFFD, one per byte.
  QString Decode(std::string_view bytes) const;

 private:
  void Close();

  std::string codePage_;
  void* converter_ = nullptr;  // iconv_t, nothing when iconv does not know the code page
};

}  // namespace kemx
