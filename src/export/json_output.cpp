#include "export/json_output.h"

#include <array>

#include <fmt/format.h>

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

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  // The bytes between two escapes go out at once.
  size_t runStart = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (kEscapes[c] == 0) continue;
    out.append(text.data() + runStart, at - runStart);
    AppendEscape(c, out);
    runStart = at + 1;
  }
  out.append(text.data() + runStart, text.size() - runStart);
  out += '"';
}

void AppendJsonKey(std::string_view key, std::string& out) {
  AppendJsonString(key, out);
  out += ':';
}

void AppendJsonNumber(int64_t number, std::string& out) {
  const fmt::format_int digits(number);
  out.append(digits.data(), digits.size());
}

}  // namespace kemx
