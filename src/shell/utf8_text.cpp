#include "shell/utf8_text.h"

#include <algorithm>

#include <cstdint>

namespace kemx {

size_t Utf8SequenceLength(std::string_view text, size_t position) {
  if (position >= text.size()) return 0;
  const auto byteAt = [&text](size_t index) { return static_cast<uint8_t>(text[index]); };
  const uint8_t lead = byteAt(position);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // The range of the first continuation byte rules out overlong forms,
  // surrogates and code points above U+10FFFF.
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - position < length) return 0;
  if (byteAt(position + 1) < low || byteAt(position + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byteAt(position + i) < 0x80 || byteAt(position + i) > 0xBF) return 0;
  return length;
}

bool CellIsUnicode(std::string_view text, bool converted, bool unicodeDisplay) {
  const bool beyondAscii = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
  return unicodeDisplay && !converted && beyondAscii && IsValidUtf8(text);
}

bool IsValidUtf8(std::string_view text) {
  size_t position = 0;
  while (position < text.size()) {
    const size_t length = Utf8SequenceLength(text, position);
    if (length == 0) return false;
    position += length;
  }
  return true;
}

}  // namespace kemx
