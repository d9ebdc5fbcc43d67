#pragma once
// Decodes code-page bytes to UTF-8 through iconv: the one decoding of
// document texts, used by the gui's cells and by the exports of kemx-dump.
#include <string>
#include <string_view>

namespace kemx {

class CodePageDecoder {
 public:
  explicit CodePageDecoder(std::string_view codePage);  // "932", "1252", ...
  ~CodePageDecoder();
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;

  std::string_view CodePage() const { return codePage_; }

  // Bytes that the code page cannot decode become U+FFFD, one per byte; a
  // code page that iconv does not know decodes as Latin-1.
  std::string ToUtf8(std::string_view bytes) const;

 private:
  std::string codePage_;
  void* converter_ = nullptr;  // iconv_t
};

}  // namespace kemx
