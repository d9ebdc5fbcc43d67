#include "formats/code_page_converter.h"

#include <algorithm>

namespace kemx {

namespace {

// Bytes after the lead that a UTF-8 lead byte announces (lead >= 0xC2).
size_t FollowingBytes(uint8_t lead) {
  if (lead <= 0xDF) return 1;
  if (lead <= 0xEF) return 2;
  if (lead <= 0xF7) return 3;
  if (lead <= 0xFB) return 4;
  return 5;
}

bool IsContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

void CodePageConverter::ConvertUtf8(std::string& text) const {
  const size_t end = std::min(text.find('\0'), text.size());
  const auto byteAt = [&text](size_t index) { return static_cast<uint8_t>(text[index]); };
  size_t write = 0;
  // A zero output byte would cut the text short, so it shows as "?".
  const auto put = [&text, &write](uint8_t byte) { text[write++] = static_cast<char>(byte ? byte : '?'); };

  size_t read = 0;
  while (read < end) {
    const uint8_t lead = byteAt(read);
    if (lead < 0x80) {
      text[write++] = text[read++];
      continue;
    }
    if (lead <= 0xC1) break;
    const size_t following = FollowingBytes(lead);
    if (following >= end - read) {
      put('?');
      read = end;
      break;
    }
    bool valid = following <= 2;
    for (size_t i = 1; valid && i <= following; ++i) valid = IsContinuation(byteAt(read + i));
    if (valid && (lead == 0xC2 || lead == 0xE0)) valid = byteAt(read + 1) >= 0xA0;
    uint16_t output = '?';
    if (valid) {
      const uint16_t codePoint =
          following == 1 ? static_cast<uint16_t>((lead & 0x1F) << 6 | (byteAt(read + 1) & 0x3F))
                         : static_cast<uint16_t>((lead & 0x0F) << 12 | (byteAt(read + 1) & 0x3F) << 6 |
                                                 (byteAt(read + 2) & 0x3F));
      output = table_.Lookup(codePoint);
    }
    // The sequence is at least two bytes long and has been read, so the
    // output (at most two bytes) never overtakes it.
    read += following + 1;
    if (output > 0xFF) put(static_cast<uint8_t>(output >> 8));
    put(static_cast<uint8_t>(output & 0xFF));
  }
  text.erase(write, read - write);
}

}  // namespace kemx
