#pragma once
// A CSV cell as RFC 4180 writes it: quoted, with doubled quotes, only when it
// holds a comma, a quote or a line end.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kemx {

// Whether any byte of the eight in `word` is `byte`.
inline bool HoldsByte(uint64_t word, uint8_t byte) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  const uint64_t zeroWhereEqual = word ^ (kOnes * byte);
  return ((zeroWhereEqual - kOnes) & ~zeroWhereEqual & (kOnes << 7)) != 0;
}

// Eight bytes at a time: every cell of an export is asked.
inline bool NeedsCsvQuotes(std::string_view text) {
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    if (HoldsByte(word, ',') || HoldsByte(word, '"') || HoldsByte(word, '\r') || HoldsByte(word, '\n')) return true;
  }
  for (; at < text.size(); ++at)
    if (text[at] == ',' || text[at] == '"' || text[at] == '\r' || text[at] == '\n') return true;
  return false;
}

inline void AppendCsvCell(std::string_view text, std::string& out) {
  if (!NeedsCsvQuotes(text)) {
    out += text;
    return;
  }
  out += '"';
  // The text up to each quote at once, then the quote doubled.
  for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
    out.append(text.data(), quote + 1);
    out += '"';
    text.remove_prefix(quote + 1);
  }
  out += text;
  out += '"';
}

}  // namespace kemx
