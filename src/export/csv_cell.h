#pragma once
// A CSV cell as RFC 4180 writes it: quoted, with doubled quotes, only when it
// holds a comma, a quote or a line end.
#include <string>
#include <string_view>

namespace kemx {

inline void AppendCsvCell(std::string_view text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace kemx
