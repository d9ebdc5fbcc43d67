#include "shell/code_page_decoder.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace kemx {
namespace {

iconv_t Handle(void* converter) { return static_cast<iconv_t>(converter); }

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | byte >> 6);
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

}  // namespace

CodePageDecoder::CodePageDecoder(std::string_view codePage) : codePage_(codePage) {
  const std::string name = "CP" + codePage_;
  iconv_t handle = iconv_open("UTF-8", name.c_str());
  if (handle != reinterpret_cast<iconv_t>(-1)) converter_ = handle;
}

CodePageDecoder::~CodePageDecoder() {
  if (converter_) iconv_close(Handle(converter_));
}

std::string CodePageDecoder::ToUtf8(std::string_view bytes) const {
  // Every code page of the display fonts is ASCII below 0x80: most texts need no conversion.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(bytes);
  if (!converter_) return Latin1ToUtf8(bytes);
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
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace kemx
