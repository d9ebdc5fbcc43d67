#include "export/json_output.h"

#include <array>
#include <cstring>

#include <fmt/format.h>

#include "shell/byte_search.h"

namespace kemx {
namespace {

// The letter after the backslash for each byte JSON escapes, 'u' for \u00XX; 0 for a byte copied.
constexpr std::array<char, 256> kEscapes = [] {
  std::array<char, 256> escapes{};
  for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

void AppendEscape(unsigned char c, std::string& out) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  out += '\\';
  out += kEscapes[c];
  if (kEscapes[c] != 'u') return;
  const char code[4] = {'0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
  out.append(code, sizeof code);
}

uint64_t WordAt(std::string_view text, size_t at) {
  uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// Whether any of the eight bytes of `word` is one JSON escapes: a control
// character (below 0x20), the quote or the backslash.
bool AnyEscaped(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  const uint64_t controls = (word - kOnes * 0x20) & ~word & (kOnes << 7);
  return (controls | BytesEqualTo(word, '"') | BytesEqualTo(word, '\\')) != 0;
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  // The bytes between two escapes go out at once; plain ones are passed
  // over eight at a time, and only a word that holds an escape byte by byte.
  size_t runStart = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (text.size() - at >= 8 && !AnyEscaped(WordAt(text, at))) {
      at += 8;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[at++]);
    if (kEscapes[c] == 0) continue;
    out.append(text.data() + runStart, at - 1 - runStart);
    AppendEscape(c, out);
    runStart = at;
  }
  out.append(text.data() + runStart, text.size() - runStart);
  out += '"';
}

void AppendJsonKey(std::string_view key, std::string& out) {
  out += '"';
  out += key;
  out += "\":";
}

void AppendJsonNumber(int64_t number, std::string& out) {
  const fmt::format_int digits(number);
  out.append(digits.data(), digits.size());
}

}  // namespace kemx
