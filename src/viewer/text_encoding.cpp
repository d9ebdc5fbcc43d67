#include "viewer/text_encoding.h"

#include <algorithm>

#include "shell/utf8_text.h"
#include "viewer/shift_jis.h"

namespace kemx {

size_t CharacterLength(TextEncoding encoding, std::string_view text, size_t position) {
  if (encoding == TextEncoding::ShiftJis) return CharLengthAt(text, position);
  if (position >= text.size()) return 0;
  return std::max<size_t>(1, Utf8SequenceLength(text, position));
}

size_t CharacterBoundaryAtOrBefore(TextEncoding encoding, std::string_view text, size_t limit) {
  size_t position = 0;
  while (position < text.size()) {
    const size_t next = position + CharacterLength(encoding, text, position);
    if (next > limit) break;
    position = next;
  }
  return position;
}

}  // namespace kemx
