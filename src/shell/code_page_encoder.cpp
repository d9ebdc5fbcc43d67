/*
 * Turns UTF-8 text into the bytes of a numbered code page, and finds which byte values begin a
 * two-byte character there. Both functions open their own iconv descriptor for the call, in
 * opposite directions, and the small holder class closes it on whichever return path is taken. A
 * descriptor keeps conversion state between calls, so encoding ends with a flush and the probing
 * resets it before each byte.
 */
#include "shell/code_page_encoder.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace kemx {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return handle_; }

 private:
  iconv_t handle_;
};

std::string IconvName(std::string_view codePage) { return "CP" + std::string(codePage); }

}  // namespace

std::optional<std::string> EncodeToCodePage(std::string_view codePage, std::string_view utf8) {
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  const Converter converter(IconvName(codePage).c_str(), "UTF-8");
  if (!converter.Valid()) return std::nullopt;
  // A character never takes more bytes in a code page than in UTF-8.
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* outPointer = out.data();
  size_t outLeft = out.size();
  if (iconv(converter.Handle(), &in, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
  // A call without input writes out what the converter still holds back; only then does outLeft
  // tell the final length.
  if (iconv(converter.Handle(), nullptr, nullptr, &outPointer, &outLeft) == static_cast<size_t>(-1))
    return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::array<bool, 256> LeadBytesOf(std::string_view codePage) {
  std::array<bool, 256> leads{};
  const Converter converter("UTF-8", IconvName(codePage).c_str());
  if (!converter.Valid()) return leads;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    // A lead byte alone is a cut sequence: iconv waits for its second byte.
    char input = static_cast<char>(byte);
    char* in = &input;
    size_t inLeft = 1;
    char output[8];
    char* outPointer = output;
    size_t outLeft = sizeof output;
    iconv(converter.Handle(), nullptr, nullptr, nullptr, nullptr);
    // EINVAL is iconv's answer to an incomplete sequence, while an invalid byte gives EILSEQ and a
    // complete character gives no error. errno is read only after a failed call, since success
    // leaves it unspecified.
    leads[byte] = iconv(converter.Handle(), &in, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) &&
                  errno == EINVAL;
  }
  return leads;
}

}  // namespace kemx
