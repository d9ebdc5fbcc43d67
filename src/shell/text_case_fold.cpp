#include "shell/text_case_fold.h"

#include <algorithm>

#include "shell/ascii_case.h"
#include "shell/utf8_text.h"

namespace kemx {
namespace {

bool IsCodePage932LeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

void AppendCaseFolded(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out.resize(start + text.size());
  char* folded = out.data() + start;
  bool keptCapital = false;  // a capital's byte kept as the second byte of a character
  for (size_t i = 0; i < text.size(); ++i) {
    folded[i] = AsciiLower(text[i]);
    if (IsCodePage932LeadByte(text[i]) && i + 1 < text.size()) {
      ++i;
      folded[i] = text[i];
      keptCapital = keptCapital || AsciiLower(text[i]) != text[i];
    }
  }
  // Only then do the two readings differ; the UTF-8 check is left for that rare case.
  if (keptCapital && IsValidUtf8(text)) std::transform(text.begin(), text.end(), folded, AsciiLower);
}

}  // namespace kemx
