#pragma once
// A CSV cell as RFC 4180 writes it: quoted, with doubled quotes, only when it
// holds a comma, a quote or a line end.
#include <string>
#include <string_view>

#include "shell/byte_search.h"

namespace kemx {

inline bool NeedsCsvQuotes(std::string_view text) { return HoldsAnyOf<',', '"', '\r', '\n'>(text); }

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
